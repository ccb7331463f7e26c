#pragma once
// An error that wraps a caught error with a text naming the place where it was caught. Its
// message is "<prefix> <short type name of the error> - <message of the error>". It keeps the
// caught error's type name and message (and the error itself when built from an exception_ptr),
// so it may outlive the catch block that made it.
//
// C++ exceptions carry no stack trace: the trace of a CatchedException is the cleaned trace of
// the error (empty) followed by "\n^^^".
#include <exception>
#include <string>
#include <string_view>

namespace QEV {

class CatchedException : public std::exception {
public:
    CatchedException(std::string_view prefix, const std::exception& error);
    // The error being handled (inside a catch block), of any type.
    CatchedException(std::string_view prefix, std::exception_ptr error);

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const { return _message; }
    const std::string& StackTrace() const { return _stackTrace; }
    const std::string& InnerTypeName() const { return _innerTypeName; }
    const std::string& InnerMessage() const { return _innerMessage; }
    // The wrapped error when it was given as an exception_ptr, else null.
    std::exception_ptr Inner() const { return _inner; }

    // Logs a new CatchedException as an exception line of the platform log: the line is the
    // message.
    static void Log(std::string_view prefix, const std::exception& error);
    static void Log(const CatchedException& error);

    // A stack trace as this type shows it: every " (at <00000000000000000000000000000000>:0)"
    // removed and "\n^^^" appended.
    static std::string CleanStackTrace(std::string trace);

private:
    void Build(std::string_view prefix);

    std::string _innerTypeName;
    std::string _innerMessage;
    std::exception_ptr _inner;
    std::string _message;
    std::string _stackTrace;
};

} // namespace QEV
