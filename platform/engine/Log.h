#pragma once
// The platform log: every line of the system ends here, at one of four levels.
// Lines go to standard error when that sink is on (the executable turns it on) and to every
// open LogCapture (tests read them). Writing never fails the caller. Any thread may write, and
// captures may open and close while others write: one mutex guards the sinks.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level { LogLevel::Info };
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

    // Standard error sink: "[LEVEL] text" per line. Off by default.
    static void SetStandardErrorSink(bool on);
};

// Collects every line written while it lives. Captures may nest; each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Lines at this level (any level when none is given) whose text contains the fragment.
    size_t Count(std::string_view fragment, LogLevel level) const;
    size_t Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear();

private:
    friend class Log;
    void Append(LogLevel level, std::string_view text);
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

} // namespace Engine
