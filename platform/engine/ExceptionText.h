#pragma once
// One shape for every caught exception in a log line: the short type name, then the message
// ("InvalidOperation: the list is empty"). Call these inside a catch block only: they read the
// exception being handled. Every catch site of the system reports through them.
#include <string>
#include <string_view>

namespace Engine {

struct ExceptionInfo {
    // Unqualified class name ("runtime_error"); for a thrown non-class value its type ("int");
    // "unknown exception" when no type is known.
    std::string typeName;
    // what() of a std::exception; empty for anything else.
    std::string message;
};

ExceptionInfo CurrentExceptionInfo();

// "<type>: <message>", or "<type>" when there is no message.
std::string CurrentExceptionText();

// Writes "<context>: <type>: <message>" as an exception line of the platform log.
void LogCurrentException(std::string_view context);

} // namespace Engine
