#pragma once
// Readable C++ type names for log lines: the qualified name ("QEV::ServiceFade") and the short
// one, without namespaces and template arguments ("ServiceFade").
#include <string>
#include <typeinfo>

namespace Engine {

std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
