/*
 * Turns a text of timed events into a list sorted by time and hands the events to the engine as
 * the game time reaches them. ParseFile reads a regular file of limited size into memory and
 * passes the text to Parse, which checks each line in advance, so Dispatch has no errors to
 * report. The two sides share _events and _next: parsing resets both, and Dispatch only moves
 * _next forward, so an event is handed over once at most.
 */
#include "game/InputScript.h"

#include "game/PrintableText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Game {

namespace {

// The words are views into the line, so they hold only while the script's text does. A carriage
// return counts as a blank, which lets files with Windows line ends parse.
std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Blanks at the end of a line leave i equal to start, and no empty word is added.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseNumber(std::string_view word, double& out)
{
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word has to be used up, so "12px" is refused. Negative numbers pass; the caller
    // refuses them for times, while coordinates may be negative.
    return ec == std::errc {} && end == word.data() + word.size() && std::isfinite(out);
}

bool ParseCoordinate(std::string_view word, float& out)
{
    double value = 0;
    // Tested before the cast, because converting a double beyond the float range is undefined:
    // 1e39 is a finite double but lies above FLT_MAX, about 3.4e38.
    if (!ParseNumber(word, value) || std::fabs(value) > FLT_MAX)
        return false;
    out = static_cast<float>(value);
    return true;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Closes the file descriptor when it goes.
struct FileCloser {
    int fd;
    ~FileCloser()
    {
        // A failed open leaves a negative descriptor, which must not be closed.
        if (fd >= 0)
            ::close(fd);
    }
};

struct KindName {
    std::string_view name;
    ScriptEvent::Kind kind;
    size_t arguments;
};

// Names match exactly, in lower case. A new event needs a row here and a case in Dispatch; a row
// with two arguments has them read as X and Y.
constexpr KindName kKinds[] = {
    { "down", ScriptEvent::Kind::Down, 2 },
    { "move", ScriptEvent::Kind::Move, 2 },
    { "up", ScriptEvent::Kind::Up, 2 },
    { "tap", ScriptEvent::Kind::Tap, 2 },
    { "key", ScriptEvent::Kind::Key, 1 },
    { "pause", ScriptEvent::Kind::Pause, 0 },
    { "resume", ScriptEvent::Kind::Resume, 0 },
    { "quit", ScriptEvent::Kind::Quit, 0 },
};

} // namespace

bool InputScript::Parse(std::string_view text, std::string& error)
{
    _events.clear();
    _next = 0;
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    int lineNumber = 0;
    size_t position = 0;
    // After the last line position is size() + 1, which ends the loop. An empty text gives one
    // empty line and so a valid script without events; a final line break only adds an empty line,
    // which is skipped.
    while (position <= text.size()) {
        size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;

        // The cut is made at the first '#' anywhere, even inside a word. Lines with only a comment
        // are skipped below but still counted, so messages give the line number an editor shows.
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        auto words = SplitWords(line);
        if (words.empty())
            continue;

        // Drops the events of the earlier lines too, so that a refused script never runs in part.
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            _events.clear();
            return false;
        };

        ScriptEvent event;
        event.line = lineNumber;
        if (!ParseNumber(words[0], event.seconds) || event.seconds < 0.0)
            return fail("expected a time in seconds, got " + Quoted(words[0]));
        if (words.size() < 2)
            return fail("missing event after the time");

        const KindName* kind = nullptr;
        for (const auto& candidate : kKinds)
            if (candidate.name == words[1])
                kind = &candidate;
        if (!kind)
            return fail("unknown event " + Quoted(words[1]));
        // The time and the event name are not arguments: "2 tap 10" has three words, so one
        // argument where two are needed. The words indexed below exist because of this check.
        if (words.size() - 2 != kind->arguments)
            return fail("\"" + std::string(kind->name) + "\" takes " + std::to_string(kind->arguments)
                + " argument(s), got " + std::to_string(words.size() - 2));
        event.kind = kind->kind;

        if (kind->arguments == 2) {
            if (!ParseCoordinate(words[2], event.x) || !ParseCoordinate(words[3], event.y))
                return fail("expected screen coordinates X Y within the float range, got " + Quoted(words[2]) + " "
                    + Quoted(words[3]));
        } else if (event.kind == ScriptEvent::Kind::Key) {
            // The name is tested now and turned into a key code again in Dispatch. The event keeps
            // its own copy, since the word points into a text that is gone by then.
            if (Engine::ParseKeyCode(words[2]) == Engine::KeyCode::None)
                return fail("unknown key " + Quoted(words[2]));
            event.key = std::string(words[2]);
        }
        _events.push_back(std::move(event));
    }
    // Lines may stand in any order of time; Dispatch stops at the first event not yet due and
    // relies on this sort.
    std::stable_sort(_events.begin(), _events.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.seconds < b.seconds; });
    return true;
}

bool InputScript::ParseFile(const std::string& path, std::string& error)
{
    // Cleared before the first check, so that a file that cannot be read leaves an empty script
    // and not the previous one.
    _events.clear();
    _next = 0;
    if (path.empty()) {
        error = "the script file has an empty name";
        return false;
    }
    // Non-blocking, so that a pipe cannot hold the start-up; only a regular file is read.
    FileCloser file { ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) };
    if (file.fd < 0) {
        error = "cannot read the script file: " + std::string(std::strerror(errno));
        return false;
    }
    struct stat status {};
    // Asks about the open descriptor and not the path, so the answer is about the very file that
    // is read below.
    if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "the script is not a regular file";
        return false;
    }
    // The limit is 1 << 20, or 1048576 bytes; a file of exactly that size is accepted. This test
    // refuses a large file before any of it is read.
    if (static_cast<uint64_t>(status.st_size) > MaxFileBytes) {
        error = "the script file is larger than " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    // The size can change while reading: never read more than the limit.
    std::string text;
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(file.fd, buffer, sizeof(buffer));
        // A signal can interrupt a read before any data came; that is no failure, and the read is
        // tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = "cannot read the script file: " + std::string(std::strerror(errno));
            return false;
        }
        if (count == 0)
            break;
        // Checked before the append, so the text in memory never grows past the limit.
        if (text.size() + static_cast<size_t>(count) > MaxFileBytes) {
            error = "the script file is larger than " + std::to_string(MaxFileBytes) + " bytes";
            return false;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    return Parse(text, error);
}

void InputScript::Dispatch(double now)
{
    // An event waits for the first call at or after its time: with calls at 0.0167 and 0.0333 s,
    // one set for 0.02 goes out in the second. Several due events go out in the same call.
    while (_next < _events.size() && _events[_next].seconds <= now) {
        const ScriptEvent& event = _events[_next++];
        switch (event.kind) {
        case ScriptEvent::Kind::Down:
            Engine::Input::QueuePointerDown(event.x, event.y);
            break;
        case ScriptEvent::Kind::Move:
            Engine::Input::QueuePointerMove(event.x, event.y);
            break;
        case ScriptEvent::Kind::Up:
            Engine::Input::QueuePointerUp(event.x, event.y);
            break;
        case ScriptEvent::Kind::Tap:
            // Press and release are queued together at the same point, with no game time between
            // them.
            Engine::Input::QueuePointerDown(event.x, event.y);
            Engine::Input::QueuePointerUp(event.x, event.y);
            break;
        case ScriptEvent::Kind::Key: {
            Engine::Input::QueueKey(Engine::ParseKeyCode(event.key));
            break;
        }
        case ScriptEvent::Kind::Pause:
            // Focus goes before the pause, and resume undoes the two in the reverse order.
            Engine::ApplicationFocus(false);
            Engine::ApplicationPause(true);
            break;
        case ScriptEvent::Kind::Resume:
            Engine::ApplicationPause(false);
            Engine::ApplicationFocus(true);
            break;
        case ScriptEvent::Kind::Quit:
            // Nothing after a quit runs, not even an event of the same time.
            _next = _events.size();
            Engine::Quit();
            return;
        }
    }
}

} // namespace Game
