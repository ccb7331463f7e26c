/*
 * Creates and takes apart scene objects, answers questions about their place in the hierarchy and
 * connects their components to the frame loop and the hooks. Each object starts as a root of a
 * scene, and a child is moved under its parent afterwards. Active and dying states are worked out
 * by walking up the transforms on every call, so no cached value needs updating when an object
 * gets a new parent.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Engine {

SceneObject* SceneObject::Create(std::string name, TransformKind kind, Scene* scene)
{
    if (!scene)
        scene = SceneManager::CreationScene();
    auto* object = new SceneObject(std::move(name), kind);
    scene->AddRoot(object);
    return object;
}

SceneObject* SceneObject::CreateChild(std::string name, Transform* parent, TransformKind kind)
{
    if (!parent)
        return Create(std::move(name), kind);
    // The parent's scene is passed on, so a child of a persistent object does not start out in the
    // active scene.
    SceneObject* object = Create(std::move(name), kind, parent->GetSceneObject()->GetScene());
    object->GetTransform()->SetParent(parent, false);
    return object;
}

SceneObject::SceneObject(std::string name, TransformKind kind)
    : _name(std::move(name))
{
    // The transform is a component and takes its owner from this scope, so the scope must be open
    // before it is constructed.
    ConstructionScope scope(this);
    _transform.reset(new RectTransform(kind));
}

SceneObject::~SceneObject()
{
    // Hooks have run and the object is detached (Lifecycle::DeleteTree); children are gone.
    for (auto it = _components.rbegin(); it != _components.rend(); ++it)
        it->reset();
    // The loop above destroys components last to first, while the transform still exists for their
    // destructors.
    _components.clear();
    _transform.reset();
    // Balances the count taken at the request; IsDying skips its walk only when this returns to
    // zero.
    if (IsDestroyRequested())
        --_destroyRequestedCount;
}

Scene* SceneObject::GetScene() const
{
    // Only roots keep `_scene` up to date, so the answer comes from the topmost object.
    const Transform* top = _transform->root();
    return top->GetSceneObject()->_scene;
}

bool SceneObject::ActiveInHierarchy() const
{
    for (const Transform* at = _transform.get(); at; at = at->parent()) {
        if (!at->GetSceneObject()->_activeSelf)
            return false;
    }
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    // Read before the flag changes. Under an inactive parent the object is inactive both before
    // and after.
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    Lifecycle::ActiveStateChanged(*this, wasActive);
}

bool SceneObject::DestroyRequestedUpTheChain() const
{
    for (const Transform* at = _transform.get(); at; at = at->parent()) {
        if (at->GetSceneObject()->IsDestroyRequested())
            return true;
    }
    return false;
}

RectTransform* SceneObject::GetRectTransform() const
{
    return _transform->kind() == TransformKind::Rect ? static_cast<RectTransform*>(_transform.get()) : nullptr;
}

RectTransform* SceneObject::EnsureRectTransform()
{
    // The cast holds for plain objects too, because the constructor makes a RectTransform for
    // either kind.
    auto* rect = static_cast<RectTransform*>(_transform.get());
    if (rect->kind() != TransformKind::Rect)
        rect->BecomeRect();
    return rect;
}

void SceneObject::Attach(std::unique_ptr<Component> component, FrameHookSet frameHooks)
{
    Component& added = *component;
    added._frameHooks = frameHooks;
    _components.push_back(std::move(component));
    // Tracking comes first because SyncComponent may run hooks that destroy the component; `added`
    // must not be used after it.
    FrameLoop::Track(added);
    Lifecycle::SyncComponent(added);
}

// ---- Accessors behind the component lookups -------------------------------------------------

namespace Detail {

    bool IsPlainTransform(const Component& component)
    {
        // The kind decides, not the C++ type: a cast to RectTransform would succeed for plain
        // transforms as well.
        const auto* transform = dynamic_cast<const Transform*>(&component);
        return transform && transform->kind() == TransformKind::Plain;
    }

    size_t ComponentSlotCount(const SceneObject& object)
    {
        return object.ComponentCount() + 1;
    }

    Component* ComponentSlot(const SceneObject& object, size_t slot)
    {
        // Slot 0 is the transform and the components follow: with two components there are three
        // slots, and slot 2 is component 1.
        return slot == 0 ? object.GetTransform() : object.GetComponentAt(slot - 1);
    }

    size_t ChildObjectCount(const SceneObject& object)
    {
        return object.GetTransform()->ChildCount();
    }

    SceneObject* ChildObject(const SceneObject& object, size_t index)
    {
        Transform* child = object.GetTransform()->GetChild(index);
        return child ? child->GetSceneObject() : nullptr;
    }

    SceneObject* ParentObject(const SceneObject& object)
    {
        Transform* parent = object.GetTransform()->parent();
        return parent ? parent->GetSceneObject() : nullptr;
    }

    bool ObjectActiveInHierarchy(const SceneObject& object)
    {
        return object.ActiveInHierarchy();
    }

} // namespace Detail

} // namespace Engine
