#pragma once
// Component: base of everything that lives on a scene object and receives the engine's hooks.
//
// Make one only with SceneObject::AddComponent<T>(args...); the object owns it. Its owner is
// already known in its constructor (GetSceneObject works there), but no hook has run yet.
//
// Lifetime contract (see docs/architecture.md for the whole order):
// - OnCreate runs once, the first time the owner is active in the hierarchy (at once when the
//   component is added to an active object, after the whole copy is built for Instantiate and
//   scene builders). It runs also for a disabled component.
// - OnEnable / OnDisable run whenever "enabled and owner active in hierarchy" turns on / off, also
//   right after OnCreate. OnStart runs once, in a frame's start phase, before the first OnFrame.
// - Frame hooks (OnPhysicsStep, OnFrame, OnLateFrame, OnGUI, OnPostRender) run only for started
//   components that are enabled and active and not dying, in creation order. The frame loop walks
//   per hook only the components whose type overrides it.
// - Destroy (Engine::Destroy) is deferred to the end of the frame; then its routines stop,
//   OnDisable (when it was enabled and active) and OnDestroy (when OnCreate ran) run, it is
//   deleted, and every Handle to it reads null.
// - OnTriggerEnter / OnTriggerExit come from the 2D physics (platform/physics2d/
//   TriggerContacts.h) after a physics step, to the enabled components of an active object that
//   is not dying, with the other collider.
// - A hook that throws is logged as an exception naming the hook, the component type and the
//   object; the engine goes on.
//
// Including this header (or Transform.h, RectTransform.h, SceneObject.h) gives all four classes.
#include "platform/engine/ComponentMemory.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
class RectTransform;
class Lifecycle;
class FrameLoop;
class Collider2D;

// The hooks that every frame may call. The frame loop keeps one list per hook and walks only the
// components whose type overrides it.
enum class FrameHook : uint8_t { PhysicsStep, Frame, LateFrame, GUI, PostRender };
constexpr size_t FrameHookCount = 5;
using FrameHookSet = uint8_t; // one bit per FrameHook
constexpr FrameHookSet FrameHookBit(FrameHook hook) { return static_cast<FrameHookSet>(1u << static_cast<unsigned>(hook)); }

class Component : public EngineObject {
public:
    ~Component() override;

    // Components live side by side in ComponentMemory, so that frame walks stream through them.
    static void* operator new(size_t size) { return ComponentMemory::Allocate(size); }
    static void operator delete(void* memory, size_t size) { ComponentMemory::Free(memory, size); }
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, size_t size, std::align_val_t alignment) { ::operator delete(memory, size, alignment); }

    // ---- Owner ------------------------------------------------------------------------------
    SceneObject* GetSceneObject() const { return _owner; }
    Transform* GetTransform() const;
    // The owner's name.
    const std::string& name() const;

    // Shortcuts to the owner's lookups (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // ---- Enabled state ----------------------------------------------------------------------
    bool Enabled() const { return _enabled; }
    // Runs OnEnable / OnDisable at once when the owner is active in the hierarchy.
    void SetEnabled(bool enabled);
    // Enabled and the owner active in the hierarchy (what the frame hooks need).
    bool IsActiveAndEnabled() const;
    // OnStart has run.
    bool HasStarted() const { return _started; }
    // Its own destruction, or that of its object or of a parent, was requested: lookups skip it
    // and it gets no more frame hooks.
    bool IsDying() const;

    // ---- Routines ---------------------------------------------------------------------------
    // Starts a routine hosted by this component; its first step runs at once. Refused with an
    // error log (null handle) when the owner is inactive in the hierarchy or being destroyed.
    // Routines stop when the owner is deactivated or destroyed (not when only the component is
    // disabled).
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::shared_ptr<IRoutine> routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // ---- Hooks ------------------------------------------------------------------------------
    // Called by the engine (and, for the trigger hooks, by the physics platform kind), never by
    // game code. Overrides may call the base version; the base versions do nothing.
    virtual void OnCreate() { }
    virtual void OnStart() { }
    virtual void OnFrame() { }
    virtual void OnLateFrame() { }
    virtual void OnPhysicsStep() { }
    virtual void OnEnable() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnQuit() { }
    // The trigger hooks name the other collider of the contact (platform/physics2d).
    virtual void OnTriggerEnter(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit(Collider2D& other) { (void)other; }
    virtual void OnPostRender() { }
    virtual void OnGUI() { }

protected:
    Component();

private:
    friend class SceneObject;
    friend class Transform;
    friend class Lifecycle;
    friend class FrameLoop;

    bool CanHostRoutine() const;
    void SetStarted() { _started = true; UpdateFrameReady(); }
    void SetEnableHooked(bool hooked) { _enableHooked = hooked; UpdateFrameReady(); }
    // Called whenever one of its inputs changes: started, enable-hooked, its destruction request
    // (Lifecycle::MarkRequested) and its object becoming or ceasing to be dying (Lifecycle).
    void UpdateFrameReady();

    // The flags come first: they fill the tail of EngineObject, next to its destruction flag,
    // so that a component without fields of its own fits in one cache line.
    bool _frameReady { false };      // started, enable-hooked and not dying: the one flag that a
                                     // frame walk reads
    bool _started { false };         // OnStart has run
    bool _enableHooked { false };    // OnEnable ran and OnDisable has not run since
    bool _enabled { true };
    bool _isTransform { false };     // the owner's Transform: no hooks, not in the frame lists
    bool _created { false };         // OnCreate has run
    bool _destroyHooksDone { false }; // OnDisable / OnDestroy of destruction have run
    FrameHookSet _frameHooks { 0 };  // the frame hooks its type overrides (set by AddComponent)
    SceneObject* _owner { nullptr };
    uint32_t _frameIndex { UINT32_MAX }; // slot in the frame loop's creation-order list
    std::array<uint32_t, FrameHookCount> _hookIndex {}; // slot in each frame hook's list it is in
};

// ---- Component lookups ------------------------------------------------------------------------
// Written against a few accessors so that they need only this header. Lookups skip dying
// components (IsDying: also every component of an object whose destruction, or a parent's, was
// requested, its transform included); an object's transform comes before its other components.
namespace Detail {

    // Slot 0 is the transform, then the components in the order they were added.
    size_t ComponentSlotCount(const SceneObject& object);
    Component* ComponentSlot(const SceneObject& object, size_t slot);
    size_t ChildObjectCount(const SceneObject& object);
    SceneObject* ChildObject(const SceneObject& object, size_t index);
    SceneObject* ParentObject(const SceneObject& object);
    bool ObjectActiveInHierarchy(const SceneObject& object);

    // A transform is always made as a RectTransform (so that an object can become a UI object in
    // place); it answers as one only once its object has the rectangle kind.
    bool IsPlainTransform(const Component& component);

    template <class T>
    T* MatchComponent(Component* component)
    {
        if (!component || component->IsDying())
            return nullptr;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, RectTransform>) {
            if (IsPlainTransform(*component))
                return nullptr;
        }
        return dynamic_cast<T*>(component);
    }

    // The frame hooks that T overrides. A hook that T names where this cannot see it (a private
    // override) or overloads counts as overridden: at worst the loop visits it for nothing.
    template <class T>
    constexpr FrameHookSet FrameHooksOf()
    {
        using Base = void (Component::*)();
        FrameHookSet hooks = 0;
        if (!requires { { &T::OnPhysicsStep } -> std::same_as<Base>; })
            hooks |= FrameHookBit(FrameHook::PhysicsStep);
        if (!requires { { &T::OnFrame } -> std::same_as<Base>; })
            hooks |= FrameHookBit(FrameHook::Frame);
        if (!requires { { &T::OnLateFrame } -> std::same_as<Base>; })
            hooks |= FrameHookBit(FrameHook::LateFrame);
        if (!requires { { &T::OnGUI } -> std::same_as<Base>; })
            hooks |= FrameHookBit(FrameHook::GUI);
        if (!requires { { &T::OnPostRender } -> std::same_as<Base>; })
            hooks |= FrameHookBit(FrameHook::PostRender);
        return hooks;
    }

    template <class T>
    T* FindComponent(const SceneObject& object)
    {
        size_t count = ComponentSlotCount(object);
        for (size_t slot = 0; slot < count; ++slot) {
            if (T* match = MatchComponent<T>(ComponentSlot(object, slot)))
                return match;
        }
        return nullptr;
    }

    template <class T>
    void CollectComponents(const SceneObject& object, std::vector<T*>& out)
    {
        size_t count = ComponentSlotCount(object);
        for (size_t slot = 0; slot < count; ++slot) {
            if (T* match = MatchComponent<T>(ComponentSlot(object, slot)))
                out.push_back(match);
        }
    }

    // Depth first, in sibling order, this object first.
    template <class T>
    T* FindInChildren(const SceneObject& object, bool includeInactive)
    {
        if (!includeInactive && !ObjectActiveInHierarchy(object))
            return nullptr;
        if (T* match = FindComponent<T>(object))
            return match;
        size_t count = ChildObjectCount(object);
        for (size_t i = 0; i < count; ++i) {
            if (T* match = FindInChildren<T>(*ChildObject(object, i), includeInactive))
                return match;
        }
        return nullptr;
    }

    template <class T>
    void CollectInChildren(const SceneObject& object, std::vector<T*>& out, bool includeInactive)
    {
        if (!includeInactive && !ObjectActiveInHierarchy(object))
            return;
        CollectComponents<T>(object, out);
        size_t count = ChildObjectCount(object);
        for (size_t i = 0; i < count; ++i)
            CollectInChildren<T>(*ChildObject(object, i), out, includeInactive);
    }

    // This object, then its parents.
    template <class T>
    T* FindInParent(const SceneObject& object, bool includeInactive)
    {
        for (const SceneObject* at = &object; at; at = ParentObject(*at)) {
            if (!includeInactive && !ObjectActiveInHierarchy(*at))
                continue;
            if (T* match = FindComponent<T>(*at))
                return match;
        }
        return nullptr;
    }

} // namespace Detail

template <class T>
T* Component::GetComponent() const
{
    return _owner ? Detail::FindComponent<T>(*_owner) : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponents() const
{
    std::vector<T*> out;
    if (_owner)
        Detail::CollectComponents<T>(*_owner, out);
    return out;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _owner ? Detail::FindInChildren<T>(*_owner, includeInactive) : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (_owner)
        Detail::CollectInChildren<T>(*_owner, out, includeInactive);
    return out;
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return _owner ? Detail::FindInParent<T>(*_owner, includeInactive) : nullptr;
}

} // namespace Engine

// SceneObject (and through it Transform and RectTransform) come after Component is complete.
#include "platform/engine/SceneObject.h"
