#pragma once
// SceneObject: a named object of a scene with an active flag, a layer, one Transform and its
// components, in the order they were added.
//
// Lifetime: made with Create or CreateChild (never with new); its scene owns it. It lives until
// Engine::Destroy (deferred to the end of the frame, children first) or the unload of its scene;
// then every Handle to it, its transform and its components reads null. A root object moves to
// the persistent scene with DontDestroyOnLoad and then survives scene loads.
//
// Hooks run at once when the active state changes: SetActive(true) runs OnCreate (first time)
// and OnEnable of the components of the object and of its children that become active in the
// hierarchy, top-down, in component order; SetActive(false) runs OnDisable the same way and then
// stops the routines hosted by every object that became inactive (by the object itself, its
// transform or its components).
#include "platform/engine/Component.h"
#include "platform/engine/Objects.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
class Transform;
class RectTransform;

// Plain objects live in space; Rect objects are UI objects whose transform is a RectTransform.
// An object gets the kind when it is made and may move from Plain to Rect later
// (EnsureRectTransform), never back; its transform stays the same object either way.
enum class TransformKind { Plain, Rect };

class SceneObject final : public EngineObject {
public:
    // ---- Creation ---------------------------------------------------------------------------
    // A new root object, active, in the given scene (default: the scene being built by a scene
    // builder, else the active scene).
    static SceneObject* Create(std::string name, TransformKind kind = TransformKind::Plain, Scene* scene = nullptr);
    // A new object made the last child of the parent (local values at identity); a root of the
    // active scene when the parent is null.
    static SceneObject* CreateChild(std::string name, Transform* parent, TransformKind kind = TransformKind::Plain);

    // ---- Identity ---------------------------------------------------------------------------
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // The object's tag: one word that game code compares (default "Untagged").
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // The scene that owns the object's root.
    Scene* GetScene() const;

    // ---- Active state -----------------------------------------------------------------------
    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every parent active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destruction was requested for this object or one of its parents. Costs one load while no
    // destruction is pending anywhere (the frame loop asks it per component).
    bool IsDying() const { return _destroyRequestedCount > 0 && DestroyRequestedUpTheChain(); }

    // ---- Transform --------------------------------------------------------------------------
    Transform* GetTransform() const { return _transform.get(); }
    // The RectTransform, or null for an object with a plain Transform.
    RectTransform* GetRectTransform() const;
    // Gives the object the rectangle kind in place and answers its RectTransform: the same
    // transform object (pointers and handles to it stay valid) keeps its parent, children,
    // sibling place and local values and gains the layout values at their defaults. Answers the
    // RectTransform at once when the object has the rectangle kind already.
    RectTransform* EnsureRectTransform();

    // ---- Components -------------------------------------------------------------------------
    // Adds a component made with the arguments. When the object is active in the hierarchy its
    // OnCreate and (when enabled) OnEnable run before this returns; a component that destroyed
    // itself immediately there answers null. A component type with
    // `static constexpr bool RequiresRectTransform = true;` gets EnsureRectTransform() first (the
    // object's transform stays the same object).
    // A component added to a dying object gets no hooks.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Lookups skip dying components (Component::IsDying): on a dying object they find nothing,
    // its transform included. The transform comes first.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and the objects below it, depth first in sibling order; objects inactive in
    // the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    size_t ComponentCount() const { return _components.size(); }
    Component* GetComponentAt(size_t index) const { return index < _components.size() ? _components[index].get() : nullptr; }

private:
    friend class Component;
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;

    SceneObject(std::string name, TransformKind kind);
    ~SceneObject() override;

    // Sets the owner that the next Component constructor takes.
    class ConstructionScope {
    public:
        explicit ConstructionScope(SceneObject* owner) { _constructingOwner = owner; }
        ~ConstructionScope() { _constructingOwner = nullptr; }
    };
    static inline SceneObject* _constructingOwner { nullptr };

    void Attach(std::unique_ptr<Component> component, FrameHookSet frameHooks);
    bool DestroyRequestedUpTheChain() const;

    // Objects whose destruction was requested and that still exist (Lifecycle counts them).
    static inline size_t _destroyRequestedCount { 0 };

    std::string _name;
    bool _activeSelf { true };
    int _layer { 0 };
    std::string _tag { "Untagged" };
    Scene* _scene { nullptr }; // the owning scene; kept for roots only (children ask their root)
    std::unique_ptr<Transform> _transform; // always a RectTransform object; see TransformKind
    std::vector<std::unique_ptr<Component>> _components;
    bool _destroying { false };  // its destruction is running
};

// ---- Templates ------------------------------------------------------------------------------

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "AddComponent: every object has a transform; use EnsureRectTransform");
    if constexpr (requires { T::RequiresRectTransform; }) {
        if (T::RequiresRectTransform)
            EnsureRectTransform();
    }
    std::unique_ptr<T> component;
    {
        ConstructionScope scope(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* raw = component.get();
    ObjectId id = raw->GetObjectId();
    Attach(std::move(component), Detail::FrameHooksOf<T>());
    return ObjectRegistry::IsAlive(id) ? raw : nullptr;
}

template <class T>
T* SceneObject::GetComponent() const
{
    return Detail::FindComponent<T>(*this);
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const
{
    std::vector<T*> out;
    Detail::CollectComponents<T>(*this, out);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    return Detail::FindInChildren<T>(*this, includeInactive);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    Detail::CollectInChildren<T>(*this, out, includeInactive);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const
{
    return Detail::FindInParent<T>(*this, includeInactive);
}

} // namespace Engine

// Transform (and through it RectTransform) come after SceneObject is complete.
#include "platform/engine/Transform.h"
