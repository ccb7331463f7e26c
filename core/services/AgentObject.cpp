/*
 * Holds the parts of the agent template that do not depend on T, so they are compiled once.
 */
#include "core/services/AgentObject.h"

#include "platform/engine/TypeName.h"

namespace QEV::Detail {

void WarnPrefabNotFound(const std::type_info& type, std::string_view path)
{
    Engine::Log::Warning(Engine::FullTypeName(type) + ": Prefab not found to path " + std::string(path));
}

bool RefuseContainerDestroy(const Engine::EngineObject* object)
{
    // Null is answered first; otherwise it would equal an absent container and be logged as a
    // refusal.
    if (!object || object != ServiceContainer::container.Get())
        return false;
    Engine::Log::Error("It is impossible to destroy a service container!");
    return true;
}

} // namespace QEV::Detail
