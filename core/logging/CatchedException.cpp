/*
 * Builds one message line out of a place, an error's type name and its text. Both constructors
 * first copy what they need from the error and then call Build, so nothing refers to the caught
 * object's strings afterwards.
 */
#include "core/logging/CatchedException.h"

#include <utility>

#include "core/utility/Utils.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"

namespace QEV {

// _inner stays null here, because a plain reference gives no owning handle to the error.
CatchedException::CatchedException(std::string_view prefix, const std::exception& error)
    : _innerTypeName(Utils::ShortTypeName(error))
    , _innerMessage(error.what())
{
    Build(prefix);
}

CatchedException::CatchedException(std::string_view prefix, std::exception_ptr error)
    : _inner(error)
{
    if (error) {
        // Rethrown only to read it, through the one helper that names caught exceptions.
        try {
            std::rethrow_exception(error);
        } catch (...) {
            Engine::ExceptionInfo info = Engine::CurrentExceptionInfo();
            _innerTypeName = std::move(info.typeName);
            _innerMessage = std::move(info.message);
        }
    } else {
        // A null pointer must not be rethrown; it gives the type "unknown" and an empty message.
        _innerTypeName = "unknown";
    }
    Build(prefix);
}

void CatchedException::Build(std::string_view prefix)
{
    // The 4 counts the separators " " and " - ": "Load", "Error" and "bad" make "Load Error -
    // bad", 4 + 5 + 3 + 4 = 16 characters.
    _message.reserve(prefix.size() + _innerTypeName.size() + _innerMessage.size() + 4);
    _message.append(prefix).append(" ").append(_innerTypeName).append(" - ").append(_innerMessage);
    _stackTrace = CleanStackTrace(std::string());
}

void CatchedException::Log(std::string_view prefix, const std::exception& error)
{
    Log(CatchedException(prefix, error));
}

void CatchedException::Log(const CatchedException& error) { Engine::Log::Exception(error.Message()); }

std::string CatchedException::CleanStackTrace(std::string trace)
{
    static constexpr std::string_view Noise = " (at <00000000000000000000000000000000>:0)";
    // The search resumes where the text was cut, so a copy that directly follows is found too.
    for (std::size_t at = trace.find(Noise); at != std::string::npos; at = trace.find(Noise, at))
        trace.erase(at, Noise.size());
    trace += "\n^^^";
    return trace;
}

} // namespace QEV
