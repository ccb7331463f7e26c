#pragma once
// AgentObject<T>: base of the framework's singleton services (the agents), with T the service
// class itself. The first live instance of T is the agent; a later one destroys itself (the
// component only) in its creation hook. Agents live on the persistent service container and are
// made on first demand by one of the check calls; Instance() never makes one.
// A subclass that overrides OnCreate does the registration itself through RegisterAgent().
#include "core/services/ServiceContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace QEV {

namespace Detail {
// The warning of a check call whose template is missing.
void WarnPrefabNotFound(const std::type_info& type, std::string_view path);
// True (and logs the refusal) when the object is the service container itself.
bool RefuseContainerDestroy(const Engine::EngineObject* object);
}

template <class T>
class AgentObject : public Engine::Component {
public:
    // The current agent, or null.
    static T* Instance() { return agent.Get(); }

    // Adds a T to the container when there is no agent; its creation hook registers it.
    static void CheckAgent()
    {
        if (!Instance())
            ServiceContainer::AddComponent<T>();
    }

    // True when there is an agent; else instantiates the template at the path under the
    // container. A missing template is warned about and answers false.
    static bool CheckAgent(std::string_view path)
    {
        if (Instance())
            return true;
        const Engine::Template* found = Engine::Resources::LoadTemplate(path);
        if (!found) {
            Detail::WarnPrefabNotFound(typeid(T), path);
            return false;
        }
        ServiceContainer::Instantiate(*found);
        return Instance() != nullptr;
    }

    // As CheckAgent with a path, under the service canvas; first puts the copy in front of the
    // canvas's other children.
    static bool CheckUIAgent(std::string_view path, bool first)
    {
        if (Instance())
            return true;
        const Engine::Template* found = Engine::Resources::LoadTemplate(path);
        if (!found) {
            Detail::WarnPrefabNotFound(typeid(T), path);
            return false;
        }
        ServiceContainer::InstantiateUI(*found, first);
        return Instance() != nullptr;
    }

    // Destroys the object after the delay; the service container itself is never destroyed.
    static void Destroy(Engine::EngineObject* object, float delaySeconds = 0.0f)
    {
        if (Detail::RefuseContainerDestroy(object))
            return;
        Engine::Destroy(object, delaySeconds);
    }

    // True while this agent reference still stands (not destroyed).
    explicit operator bool() const { return Engine::ObjectRegistry::IsAlive(GetObjectId()); }

protected:
    AgentObject() = default;

    void OnCreate() override { RegisterAgent(); }
    void OnDestroy() override
    {
        if (agent.Get() == this)
            agent.Reset();
    }

    // Makes this component the agent, or destroys it when another agent exists; answers
    // whether it became the agent.
    bool RegisterAgent()
    {
        T* current = Instance();
        if (current && current != this) {
            Engine::Destroy(this);
            return false;
        }
        agent = static_cast<T*>(this);
        return true;
    }

    static inline Engine::Handle<T> agent;
};

} // namespace QEV
