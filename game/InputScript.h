#pragma once
// A script of timed input that drives the game in end-to-end tests and demos.
// One event per line: "SECONDS EVENT ARGS", in seconds of game time since start; "#" starts a
// comment. Events: down X Y, move X Y, up X Y, tap X Y (screen pixels), key NAME, pause, resume,
// quit. Events run in the order of their times; equal times keep the order of the lines; nothing
// after a quit runs. A UTF-8 byte-order mark at the start is skipped. Coordinates must fit a float.
// Error messages quote the offending text printably (control characters escaped, long words cut).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Tap, Key, Pause, Resume, Quit };
    double seconds { 0.0 };
    Kind kind { Kind::Tap };
    float x { 0.0f };
    float y { 0.0f };
    std::string key;
    int line { 0 };
};

class InputScript {
public:
    // Parses the whole text. On the first malformed line, answers false and sets error to
    // "line N: <what is wrong>"; the script is then empty.
    bool Parse(std::string_view text, std::string& error);
    // Reads and parses a file. An empty name, a file that cannot be read, anything but a regular
    // file (a folder, a device, a pipe) and a file larger than MaxFileBytes are errors too.
    bool ParseFile(const std::string& path, std::string& error);

    static constexpr size_t MaxFileBytes = 1 << 20;

    // Hands every event due at this time (and not yet handed) to the engine; after a quit event
    // the script is finished.
    void Dispatch(double now);
    bool Finished() const { return _next >= _events.size(); }
    const std::vector<ScriptEvent>& Events() const { return _events; }

private:
    std::vector<ScriptEvent> _events;
    size_t _next { 0 };
};

} // namespace Game
