#pragma once
// A script of timed input that drives the game in end-to-end tests and demos.
// One event per line: "SECONDS EVENT ARGS", in seconds of game time since start; "#" starts a
// comment. Events: down X Y, move X Y, up X Y, tap X Y (screen pixels), key NAME, pause, resume,
// quit. Events run in the order of their times; equal times keep the order of the lines.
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
    // Reads and parses a file; a file that cannot be read is an error too.
    bool ParseFile(const std::string& path, std::string& error);

    // Hands every event due at this time (and not yet handed) to the engine.
    void Dispatch(double now);
    bool Finished() const { return _next >= _events.size(); }
    const std::vector<ScriptEvent>& Events() const { return _events; }

private:
    std::vector<ScriptEvent> _events;
    size_t _next { 0 };
};

} // namespace Game
