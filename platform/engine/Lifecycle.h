#pragma once
// Lifecycle: the engine's internal runner of component hooks (not for game code).
// It brings components in line with their object's state (Sync), holds hooks back while a
// template or a scene is built, and carries out destructions. Every hook call goes through
// Call, which logs an exception thrown by the hook and goes on. Main thread only.
#include "platform/engine/Component.h"

#include <typeinfo>
#include <vector>

namespace Engine {

class SceneObject;
class Scene;

class Lifecycle {
public:
    // ---- Hooks ------------------------------------------------------------------------------
    // Runs a hook of the component, logging what it throws. The type and id are taken first: a
    // hook may destroy its own component (DestroyImmediate) before it throws.
    template <class F>
    static void Call(Component& component, const char* hook, F&& call)
    {
        const std::type_info& type = typeid(component);
        ObjectId id = component.GetObjectId();
        try {
            call();
        } catch (...) {
            LogHookException(type, dynamic_cast<Component*>(ObjectRegistry::Resolve(id)), hook);
        }
    }
    // Inside a catch block: "<Type>: <message> (in <hook> of <Component> on '<object>')", or
    // "(in <hook> of <Component>, which the hook destroyed)" when `alive` is null.
    static void LogHookException(const std::type_info& type, const Component* alive, const char* hook);

    // Runs OnCreate / OnEnable / OnDisable so that each component of the object and of the
    // objects below it matches its state: created once its object is active in the hierarchy;
    // enable-hooked while also enabled. Top-down, in component order. Held back while hooks are
    // held (then recorded and carried out on release).
    static void Sync(SceneObject& root);
    static void SyncComponent(Component& component);

    // What SetActive and SetParent call when the object may have changed its active state in
    // the hierarchy: Sync, then stop the routines hosted by every object that is inactive now
    // (by the object itself, its transform or its components).
    static void ActiveStateChanged(SceneObject& object, bool wasActiveInHierarchy);

    // Holding (nested): while held, Sync only records the object. The outermost release syncs
    // the given roots in order (those that still exist) and then every recorded object; an inner
    // release records its roots for the outermost one.
    static void HoldHooks();
    static void ReleaseHooks(const std::vector<ObjectId>& roots);
    static bool HooksHeld() { return _holdDepth > 0; }

    // ---- Destruction ------------------------------------------------------------------------
    static void RequestDestroy(EngineObject* object, float delaySeconds);
    // Marks the destruction request (IsDestroyRequested); counts the scene objects marked, so
    // that SceneObject::IsDying answers at once while none is.
    static void MarkRequested(EngineObject& object);
    // The object became dying or stopped being dying (SetParent into or out of a dying tree):
    // brings the frame-ready flag of every component below it up to date.
    static void DyingStateChanged(SceneObject& object);
    // Carries a destruction out now: hooks (bottom-up, newest first), routines stopped, deleted.
    static void DestroyNow(EngineObject* object);
    static void DestroyObjectNow(SceneObject& object);
    static void DestroyComponentNow(Component& component);
    // Destroys every root object of the scene now, newest root first, until none is left.
    static void DestroySceneObjects(Scene& scene);
    // Moves a root object to another scene's roots (appended).
    static void MoveRootToScene(SceneObject& object, Scene& scene);

    static void Reset();

private:
    static void RunDestroyHooks(Component& component);
    static void CollectTopDown(SceneObject& root, std::vector<ObjectId>& out);
    static void CollectBottomUpNewestFirst(SceneObject& root, std::vector<ObjectId>& out);
    // Stops the routines hosted by the object, its transform and its components (ids first: a
    // routine's locals are destroyed here and may add components).
    static void StopRoutinesOf(SceneObject& object);
    // Stops the routines of the whole tree, then deletes it, children first, without hooks.
    static void DeleteTree(SceneObject* object);
    static void DeleteDetached(SceneObject* object);

    static inline int _holdDepth { 0 };
    static inline std::vector<ObjectId> _held {};
};

} // namespace Engine
