/*
 * Turns a type_info into readable text by demangling it through the C++ ABI, then cutting that to
 * its last name when the short form is wanted.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    std::string withoutArguments;
    int depth = 0;
    for (char c : FullTypeName(type)) {
        if (c == '<')
            ++depth;
        else if (c == '>')
            depth = depth > 0 ? depth - 1 : 0;
        else if (depth == 0)
            withoutArguments += c;
    }
    // "A::B<C::D>" is "A::B" by now, so "B" results.
    size_t separator = withoutArguments.rfind("::");
    return separator == std::string::npos ? withoutArguments : withoutArguments.substr(separator + 2);
}

} // namespace Engine
