#pragma once
// Delivery of pointer events to the components of an object that implement a handler interface.
// A handler counts only while its component is enabled and its object active; one that throws is
// logged and the others still run. Objects are not kept past the call. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/PointerEventData.h"


namespace UI {

class ExecuteEvents {
public:
    // ---- Tests and scripts ------------------------------------------------------------------
    // A tap on the object without a raycast: pointer down to the nearest down handler from the
    // object upwards (else the press goes to the nearest click handler), pointer up to the
    // pressed object, and a click when the object's click handler is the pressed object.
    // Answers whether a click was delivered.
    static bool Click(Engine::SceneObject& target);
    static bool Click(Engine::Component& target) { return target.GetSceneObject() && Click(*target.GetSceneObject()); }

    // The pointer press and release as the event system runs them; Release answers whether it
    // delivered a click.
    static void Press(Engine::SceneObject* hit, PointerEventData& eventData);
    static bool Release(Engine::SceneObject* hit, PointerEventData& eventData);

    // ---- Delivery ---------------------------------------------------------------------------
    // True when a live component of the object implements the handler.
    template <class Handler>
    static bool HasHandler(const Engine::SceneObject& object);
    // The object itself or its nearest parent that has a handler, or null.
    template <class Handler>
    static Engine::SceneObject* GetEventHandler(Engine::SceneObject* object);
    // Calls call(handler) for every handler on the object; answers whether there was one.
    template <class Handler, class Call>
    static bool Execute(Engine::SceneObject* object, Call&& call);
    // Execute on GetEventHandler(object); answers the object that handled it, or null (also when
    // a handler destroyed it).
    template <class Handler, class Call>
    static Engine::SceneObject* ExecuteHierarchy(Engine::SceneObject* object, Call&& call);

private:
    static Engine::SceneObject* Parent(const Engine::SceneObject& object);
    static bool IsLive(const Engine::Component& component);
};

template <class Handler>
bool ExecuteEvents::HasHandler(const Engine::SceneObject& object)
{
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component* component = object.GetComponentAt(i);
        if (component && IsLive(*component) && dynamic_cast<Handler*>(component))
            return true;
    }
    return false;
}

template <class Handler>
Engine::SceneObject* ExecuteEvents::GetEventHandler(Engine::SceneObject* object)
{
    for (Engine::SceneObject* at = object; at; at = Parent(*at)) {
        if (HasHandler<Handler>(*at))
            return at;
    }
    return nullptr;
}

template <class Handler, class Call>
bool ExecuteEvents::Execute(Engine::SceneObject* object, Call&& call)
{
    if (!object)
        return false;
    Engine::Handle<Engine::SceneObject> keep(object);
    bool handled = false;
    // Counted afresh each step: a handler may add components.
    for (size_t i = 0; keep && i < object->ComponentCount(); ++i) {
        Engine::Component* component = object->GetComponentAt(i);
        if (!component || !IsLive(*component))
            continue;
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler)
            continue;
        handled = true;
        try {
            call(*handler);
        } catch (...) {
            Engine::LogCurrentException("EventSystem");
        }
    }
    return handled;
}

template <class Handler, class Call>
Engine::SceneObject* ExecuteEvents::ExecuteHierarchy(Engine::SceneObject* object, Call&& call)
{
    Engine::Handle<Engine::SceneObject> target(GetEventHandler<Handler>(object));
    if (target)
        Execute<Handler>(target.Get(), call);
    return target.Get();
}

} // namespace UI
