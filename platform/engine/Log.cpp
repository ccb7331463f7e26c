/*
 * Sends each log line to standard error, when that sink is on, and to every registered capture.
 * Captures register in their constructor and leave in their destructor, so a line is offered to
 * those open when it is written. The shared lock guards the sink flag and the capture list, and
 * each capture's own lock guards its lines. Write takes the shared lock first and the capture's
 * second; code here must keep that order.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {

// Shared by every thread that logs. Never destroyed, so that a line written while the process
// shuts down (a static's destructor) still finds it.
struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    bool standardError { false };
};

LogState& State()
{
    static LogState* state = new LogState;
    return *state;
}

} // namespace

const char* LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARNING";
    case LogLevel::Error:
        return "ERROR";
    case LogLevel::Exception:
        return "EXCEPTION";
    }
    return "INFO";
}

void Log::Write(LogLevel level, std::string_view text)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.standardError) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    for (LogCapture* capture : state.captures) {
        // Out of memory loses the line, not the caller.
        try {
            capture->Append(level, text);
        } catch (...) {
        }
    }
}

void Log::SetStandardErrorSink(bool on)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.standardError = on;
}

LogCapture::LogCapture()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture()
{
    // Waits for a Write in progress, so no writer still uses this pointer once it is erased.
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

std::vector<LogLine> LogCapture::Lines() const
{
    std::lock_guard lock(_mutex);
    return _lines;
}

size_t LogCapture::Count(std::string_view fragment, LogLevel level) const
{
    std::lock_guard lock(_mutex);
    // Counts lines, not occurrences: a fragment found twice in one line adds one, and an empty
    // fragment matches every line of the level.
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    }));
}

size_t LogCapture::Count(std::string_view fragment) const
{
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear()
{
    std::lock_guard lock(_mutex);
    _lines.clear();
}

void LogCapture::Append(LogLevel level, std::string_view text)
{
    std::lock_guard lock(_mutex);
    _lines.push_back(LogLine { level, std::string(text) });
}

} // namespace Engine
