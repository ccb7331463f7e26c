/*
 * Calls the components' OnCreate, OnEnable, OnDisable and OnDestroy hooks and destroys objects,
 * components and the content of scenes. Changes of state end in SyncComponent, which compares what
 * a component should be with the flags of what it has been told and calls the hooks for the
 * difference. RequestDestroy queues its target with the frame loop, while DestroyNow runs the
 * hooks and deletes at once. Hooks may destroy what is being walked, so walks that call them go
 * over collected ids and resolve each before use. Between HoldHooks and the matching ReleaseHooks,
 * syncs are only recorded.
 */
#include "platform/engine/Lifecycle.h"

#include "platform/engine/ExceptionText.h"
#include "platform/engine/IdListPool.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace Engine {

namespace {

// Rounds of hooks a destruction may take when hooks keep adding objects below the one dying.
constexpr int kMaxDestroyRounds = 8;

SceneObject* ResolveObject(ObjectId id)
{
    return dynamic_cast<SceneObject*>(ObjectRegistry::Resolve(id));
}

} // namespace

// The type comes separately because alive is null when the hook destroyed its component, and then
// neither name nor type can be read from it.
void Lifecycle::LogHookException(const std::type_info& type, const Component* alive, const char* hook)
{
    std::string text = CurrentExceptionText();
    text += " (in ";
    text += hook;
    text += " of " + ShortTypeName(type);
    if (alive)
        text += " on '" + alive->name() + "')";
    else
        text += ", which the hook destroyed)";
    Log::Exception(text);
}

// ---- Sync -----------------------------------------------------------------------------------

void Lifecycle::SyncComponent(Component& component)
{
    if (component._isTransform)
        return;
    SceneObject* owner = component._owner;
    if (_holdDepth > 0) {
        // Notes the owner instead of the component. Three components added in a row to one object
        // leave one entry; a repeat further back is harmless, since a second sync without a change
        // calls nothing.
        ObjectId ownerId = owner->GetObjectId();
        if (_held.empty() || _held.back() != ownerId)
            _held.push_back(ownerId);
        return;
    }
    ObjectId id = component.GetObjectId();
    bool alive = owner->ActiveInHierarchy();
    if (alive && !component._created) {
        if (component.IsDestroyRequested() || owner->IsDying())
            return;
        // Set before the call, so that a sync started from inside OnCreate does not create the
        // component again.
        component._created = true;
        FrameLoop::QueueStart(component);
        Call(component, "OnCreate", [&] { component.OnCreate(); });
        // The owner holds its components, so a live component means that owner may still be read.
        if (!ObjectRegistry::IsAlive(id))
            return;
        // OnCreate may have switched the object off; then OnEnable is not called.
        alive = owner->ActiveInHierarchy();
    }
    if (!component._created)
        return;
    bool wanted = alive && component._enabled && !component._destroyHooksDone;
    if (wanted && !component._enableHooked) {
        // A pending destruction blocks OnEnable, but not the OnDisable below.
        if (component.IsDestroyRequested() || owner->IsDying())
            return;
        component.SetEnableHooked(true);
        Call(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!wanted && component._enableHooked) {
        component.SetEnableHooked(false);
        Call(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::Sync(SceneObject& root)
{
    if (_holdDepth > 0) {
        _held.push_back(root.GetObjectId());
        return;
    }
    // The order is fixed before the first hook: a parent comes before its children, and each
    // component gets OnCreate and OnEnable before the next one gets its OnCreate.
    IdListPool::Lease order;
    CollectTopDown(root, *order);
    IdListPool::Lease components;
    for (ObjectId objectId : *order) {
        SceneObject* object = ResolveObject(objectId);
        if (!object)
            continue;
        // By id: a hook may destroy components of the object (also at once, which moves the
        // later ones down the list) or the object itself. One it adds is synced by AddComponent.
        components->clear();
        for (const auto& component : object->_components)
            components->push_back(component->GetObjectId());
        for (ObjectId componentId : *components) {
            if (auto* component = static_cast<Component*>(ObjectRegistry::Resolve(componentId)))
                SyncComponent(*component);
        }
    }
}

void Lifecycle::ActiveStateChanged(SceneObject& object, bool wasActiveInHierarchy)
{
    // Switching an object below an inactive parent leaves its effective state as it was, so
    // nothing runs.
    if (object.ActiveInHierarchy() == wasActiveInHierarchy)
        return;
    ObjectId objectId = object.GetObjectId();
    Sync(object);
    // A hook may have destroyed the object or switched it on again; routines stop only if it is
    // still off. Stopping them after OnDisable also ends those started there. Under a hold, Sync
    // only records the object, so the routines stop first and the hooks come later.
    SceneObject* still = ResolveObject(objectId);
    if (!still || still->ActiveInHierarchy())
        return;
    IdListPool::Lease order;
    CollectTopDown(*still, *order);
    for (ObjectId id : *order) {
        SceneObject* below = ResolveObject(id);
        if (below && !below->ActiveInHierarchy())
            StopRoutinesOf(*below);
    }
}

// Object, Transform and components can each host routines. The ids are gathered first, so that a
// stopped routine's locals cannot change the component list under the walk.
void Lifecycle::StopRoutinesOf(SceneObject& object)
{
    IdListPool::Lease hosts;
    hosts->push_back(object.GetObjectId());
    hosts->push_back(object._transform->GetObjectId());
    for (const auto& component : object._components)
        hosts->push_back(component->GetObjectId());
    for (ObjectId host : *hosts)
        RoutineScheduler::StopAllFor(host);
}

void Lifecycle::HoldHooks()
{
    ++_holdDepth;
}

void Lifecycle::ReleaseHooks(const std::vector<ObjectId>& roots)
{
    if (_holdDepth <= 0)
        return;
    // An inner release passes its roots on to the outer hold.
    if (--_holdDepth > 0) {
        _held.insert(_held.end(), roots.begin(), roots.end());
        return;
    }
    // The depth is already 0 and the list is moved out, so hooks called below sync at once, and a
    // hold that one of them starts records into an empty list.
    std::vector<ObjectId> held = std::move(_held);
    _held.clear();
    for (ObjectId id : roots) {
        if (SceneObject* object = ResolveObject(id))
            Sync(*object);
    }
    for (ObjectId id : held) {
        if (SceneObject* object = ResolveObject(id))
            Sync(*object);
    }
}

void Lifecycle::CollectTopDown(SceneObject& root, std::vector<ObjectId>& out)
{
    // Pre-order: the object, then each child's tree in sibling order.
    out.push_back(root.GetObjectId());
    for (Transform* child : root._transform->_children)
        CollectTopDown(*child->GetSceneObject(), out);
}

// The exact reverse of CollectTopDown: a root R with children A (which has A1) and B gives B, A1,
// A, R, so children come before their parent.
void Lifecycle::CollectBottomUpNewestFirst(SceneObject& root, std::vector<ObjectId>& out)
{
    auto& children = root._transform->_children;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        CollectBottomUpNewestFirst(*(*it)->GetSceneObject(), out);
    out.push_back(root.GetObjectId());
}

// ---- Destruction ----------------------------------------------------------------------------

void Lifecycle::MarkRequested(EngineObject& object)
{
    // A second mark would count the object twice in _destroyRequestedCount.
    if (object._destroyRequested)
        return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        bool wasDying = sceneObject->IsDying();
        object._destroyRequested = true;
        ++SceneObject::_destroyRequestedCount; // ~SceneObject counts it down
        if (!wasDying)
            DyingStateChanged(*sceneObject);
        return;
    }
    object._destroyRequested = true;
    if (auto* component = dynamic_cast<Component*>(&object))
        component->UpdateFrameReady();
}

void Lifecycle::DyingStateChanged(SceneObject& object)
{
    // Runs no hook, so the lists cannot change under the walk.
    for (const auto& component : object._components)
        component->UpdateFrameReady();
    for (Transform* child : object._transform->_children)
        DyingStateChanged(*child->GetSceneObject());
}

void Lifecycle::RequestDestroy(EngineObject* object, float delaySeconds)
{
    if (!object)
        return;
    if (dynamic_cast<Scene*>(object)) {
        Log::Error("Destroy: a scene cannot be destroyed; unload it with SceneManager::UnloadSceneAsync.");
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object); component && component->_isTransform) {
        Log::Error("Destroy: the Transform of '" + component->name() + "' cannot be destroyed on its own; destroy its object.");
        return;
    }
    // A delayed request leaves no mark: after one of 2 seconds, a request without delay still
    // marks and queues the object at once. A negative delay counts as none.
    if (delaySeconds > 0.0f) {
        FrameLoop::QueueDestroy(object->GetObjectId(), delaySeconds);
        return;
    }
    if (object->IsDestroyRequested())
        return;
    MarkRequested(*object);
    FrameLoop::QueueDestroy(object->GetObjectId(), 0.0f);
}

void Lifecycle::DestroyNow(EngineObject* object)
{
    if (!object)
        return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    } else if (dynamic_cast<Scene*>(object)) {
        Log::Error("DestroyImmediate: a scene cannot be destroyed; unload it with SceneManager::UnloadSceneAsync.");
    }
}

void Lifecycle::RunDestroyHooks(Component& component)
{
    if (component._isTransform || component._destroyHooksDone)
        return;
    // Set before the hooks, so a destroy call from inside one of them returns at once instead of
    // running them again.
    component._destroyHooksDone = true;
    MarkRequested(component);
    ObjectId id = component.GetObjectId();
    RoutineScheduler::StopAllFor(id);
    // OnDisable comes only if the component was told it is enabled, and OnDestroy only if it was
    // created; one whose object was never active goes without either.
    if (component._enableHooked) {
        component.SetEnableHooked(false);
        Call(component, "OnDisable", [&] { component.OnDisable(); });
        if (!ObjectRegistry::IsAlive(id))
            return;
    }
    if (component._created)
        Call(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyObjectNow(SceneObject& root)
{
    // A hook that destroys the object whose destruction is running ends here; the outer call
    // finishes the work.
    if (root._destroying)
        return;
    ObjectId rootId = root.GetObjectId();
    std::vector<ObjectId> order;
    // A child added by a hook in round 0 is marked and given its hooks in round 1; round 2 finds
    // nothing new and ends the loop. Visiting an object again is harmless, since RunDestroyHooks
    // acts once per component.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        SceneObject* top = ResolveObject(rootId);
        if (!top)
            return; // a hook destroyed it already
        order.clear();
        CollectBottomUpNewestFirst(*top, order);
        // Mark the whole tree first, so that every hook already sees it as dying.
        bool any = false;
        for (ObjectId id : order) {
            SceneObject* object = ResolveObject(id);
            if (!object || object->_destroying)
                continue;
            object->_destroying = true;
            MarkRequested(*object);
            any = true;
        }
        if (!any)
            break;
        std::vector<ObjectId> components;
        for (ObjectId id : order) {
            SceneObject* object = ResolveObject(id);
            if (!object)
                continue;
            // By id, newest first: a hook may add or destroy components of the object.
            components.clear();
            for (const auto& component : object->_components)
                components.push_back(component->GetObjectId());
            for (auto it = components.rbegin(); it != components.rend(); ++it) {
                if (auto* component = static_cast<Component*>(ObjectRegistry::Resolve(*it)))
                    RunDestroyHooks(*component);
            }
        }
    }
    SceneObject* top = ResolveObject(rootId);
    if (!top)
        return;
    // Unlinked only now, so the hooks still found the object in its place. A transform with a
    // _parent must be in that parent's _children, as erase does not accept the end iterator.
    Transform* transform = top->_transform.get();
    if (Transform* parent = transform->_parent) {
        auto& siblings = parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), transform));
        transform->_parent = nullptr;
    } else if (Scene* scene = top->_scene) {
        scene->RemoveRoot(top);
    }
    DeleteTree(top);
}

void Lifecycle::DeleteTree(SceneObject* object)
{
    // Every routine of the tree stops while the tree is still whole, also those of objects whose
    // hooks never ran (added after the last round). What their locals add goes with the tree.
    ObjectId id = object->GetObjectId();
    std::vector<ObjectId> order;
    CollectTopDown(*object, order);
    for (ObjectId below : order) {
        if (SceneObject* at = ResolveObject(below))
            StopRoutinesOf(*at);
    }
    // Stopping a routine may have destroyed the object, hence the second look. Callers unlink the
    // tree beforehand, so no parent or scene list keeps a pointer to it.
    if (SceneObject* still = ResolveObject(id))
        DeleteDetached(still);
}

void Lifecycle::DeleteDetached(SceneObject* object)
{
    // The child list is emptied and each child's _parent cleared before that child is deleted, so
    // neither side keeps a link to a deleted Transform. Children go before their parent, newest
    // first.
    std::vector<Transform*> children = std::move(object->_transform->_children);
    object->_transform->_children.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->_parent = nullptr;
        DeleteDetached((*it)->GetSceneObject());
    }
    delete object;
}

void Lifecycle::DestroyComponentNow(Component& component)
{
    if (component._isTransform) {
        Log::Error("DestroyImmediate: the Transform of '" + component.name() + "' cannot be destroyed on its own; destroy its object.");
        return;
    }
    ObjectId id = component.GetObjectId();
    SceneObject* owner = component._owner;
    RunDestroyHooks(component);
    // If the component is gone its owner may be too, so owner must not be touched.
    if (!ObjectRegistry::IsAlive(id))
        return;
    auto& components = owner->_components;
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& entry) { return entry.get() == &component; });
    if (it != components.end())
        components.erase(it); // deletes it
}

void Lifecycle::DestroySceneObjects(Scene& scene)
{
    // Hooks can add new roots, so the list is read afresh in each round, newest root first.
    for (int round = 0; round < kMaxDestroyRounds && !scene._roots.empty(); ++round) {
        std::vector<ObjectId> roots;
        for (auto it = scene._roots.rbegin(); it != scene._roots.rend(); ++it)
            roots.push_back((*it)->GetObjectId());
        for (ObjectId id : roots) {
            if (SceneObject* object = ResolveObject(id))
                DestroyObjectNow(*object);
        }
    }
    if (scene._roots.empty())
        return;
    // Hooks keep making objects here (or a destruction of one of them is already running):
    // delete what is left without further hooks.
    Log::Error("Scene '" + scene.name() + "': objects were still being made while it was emptied; deleting them without hooks.");
    while (!scene._roots.empty()) {
        SceneObject* object = scene._roots.back();
        scene.RemoveRoot(object);
        DeleteTree(object);
    }
}

void Lifecycle::MoveRootToScene(SceneObject& object, Scene& scene)
{
    if (object._scene == &scene)
        return;
    // Changes the root lists but not the parent link, so the object must be a root. It leaves the
    // old list before it enters the new one.
    if (object._scene)
        object._scene->RemoveRoot(&object);
    scene.AddRoot(&object);
}

void Lifecycle::Reset()
{
    // Held ids are dropped without a sync, and a ReleaseHooks for an earlier hold then does
    // nothing.
    _holdDepth = 0;
    _held.clear();
}

} // namespace Engine
