#include "core/services/AgentObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QEV::Detail {

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void WarnPrefabNotFound(const std::type_info& type, std::string_view path)
{
    Engine::Log::Warning(FullTypeName(type) + ": Prefab not found to path " + std::string(path));
}

bool RefuseContainerDestroy(const Engine::EngineObject* object)
{
    if (!object || object != ServiceContainer::container.Get())
        return false;
    Engine::Log::Error("It is impossible to destroy a service container!");
    return true;
}

} // namespace QEV::Detail
