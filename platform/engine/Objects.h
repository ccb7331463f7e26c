#pragma once
// Engine-wide functions on objects: destroying, keeping across scene loads, instantiating
// templates and finding components over the loaded scenes. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <type_traits>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
struct Template;

// ---- Destroying -----------------------------------------------------------------------------

// Destroys a scene object (with everything below it) or a component at the end of the frame
// (frame phase 10), or at the end of the first frame in which `delaySeconds` scaled seconds have
// passed. Null is ignored; a Transform or a Scene is refused with an error log (destroy the
// object, unload the scene). From the request on, IsDestroyRequested() is true (for a delayed
// request: once it is due) and lookups skip it; the hooks run when it is carried out: OnDisable
// (when enabled and active) then OnDestroy (when OnCreate ran) for each component, newest
// component first, children before their parent, newest child first. Then it is deleted and
// every handle reads null. Requesting it twice destroys it once.
void Destroy(EngineObject* object, float delaySeconds = 0.0f);
template <class T>
void Destroy(const Handle<T>& handle, float delaySeconds = 0.0f)
{
    Destroy(handle.Get(), delaySeconds);
}

// The same, carried out at once, hooks included (tools and tests).
void DestroyImmediate(EngineObject* object);

// ---- Persistent objects ---------------------------------------------------------------------

// Moves a root object into the persistent scene, which no scene load unloads. A child object is
// refused with a warning (move its root). For a component: its object.
void DontDestroyOnLoad(SceneObject* object);
void DontDestroyOnLoad(Component* component);

// ---- Templates ------------------------------------------------------------------------------

// Makes a root object named after the template in the active scene, runs the template's build
// on it with every hook held back, then makes it the last child of the parent (when given;
// worldPositionStays as in Transform::SetParent, so by default the template's local values are
// kept), and then, when it is active in the hierarchy, runs OnCreate and OnEnable of the whole
// copy: top-down, in component order, OnCreate then OnEnable per component. A build that throws
// is logged; the copy is still returned. Answers null when the copy destroyed itself immediately.
SceneObject* Instantiate(const Template& resourceTemplate, Transform* parent = nullptr, bool worldPositionStays = false);
// A null template is refused with an error log and answers null.
SceneObject* Instantiate(const Template* resourceTemplate, Transform* parent = nullptr, bool worldPositionStays = false);

// ---- Finding --------------------------------------------------------------------------------

namespace Detail {
    // Every component (not transforms) of every scene, in creation order; entries may be null.
    const std::vector<Component*>& AllComponents();
    // Not being destroyed, and (unless includeInactive) its object active in the hierarchy.
    bool IsFindable(const Component& component, bool includeInactive);
} // namespace Detail

// Every component of type T in the loaded scenes (the persistent scene included), in creation
// order, skipping those being destroyed and, unless includeInactive, those of inactive objects.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    static_assert(!std::is_base_of_v<Transform, T>, "FindObjectsOfType: transforms are not listed");
    std::vector<T*> out;
    for (Component* component : Detail::AllComponents()) {
        if (!component || !Detail::IsFindable(*component, includeInactive))
            continue;
        if (T* match = dynamic_cast<T*>(component))
            out.push_back(match);
    }
    return out;
}

// The first of FindObjectsOfType, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    static_assert(!std::is_base_of_v<Transform, T>, "FindObjectOfType: transforms are not listed");
    for (Component* component : Detail::AllComponents()) {
        if (!component || !Detail::IsFindable(*component, includeInactive))
            continue;
        if (T* match = dynamic_cast<T*>(component))
            return match;
    }
    return nullptr;
}

} // namespace Engine
