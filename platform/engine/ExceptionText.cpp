/*
 * Turns the exception being handled into a type name and message, then into one text, then into a
 * log line, each function building on the one before.
 */
#include "platform/engine/ExceptionText.h"

#include <cxxabi.h>

#include <exception>
#include <typeinfo>

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace Engine {

ExceptionInfo CurrentExceptionInfo()
{
    ExceptionInfo info;
    std::exception_ptr current = std::current_exception();
    if (!current) {
        info.typeName = "unknown exception";
        return info;
    }
    try {
        // Rethrowing lets the handlers below sort the exception by type; typeid on the reference
        // then gives the thrown class, not std::exception.
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        info.typeName = ShortTypeName(typeid(error));
        info.message = error.what();
    } catch (...) {
        // Values outside the std::exception family share no base to ask, so the C++ runtime is
        // asked for the type.
        const std::type_info* type = abi::__cxa_current_exception_type();
        info.typeName = type ? ShortTypeName(*type) : std::string("unknown exception");
    }
    return info;
}

std::string CurrentExceptionText()
{
    ExceptionInfo info = CurrentExceptionInfo();
    if (info.message.empty())
        return info.typeName;
    return info.typeName + ": " + info.message;
}

void LogCurrentException(std::string_view context)
{
    std::string text(context);
    text += ": ";
    text += CurrentExceptionText();
    Log::Exception(text);
}

} // namespace Engine
