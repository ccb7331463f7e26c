/*
 * Checks arguments and passes the work to Lifecycle, which runs hooks, moves objects between
 * scenes and deletes. Instantiate has an order to keep: hold hooks, create, build, attach to the
 * parent, release. The build and the hooks may destroy objects, so pointers are kept as handles
 * and read again afterwards.
 */
#include "platform/engine/Objects.h"

#include "platform/engine/ExceptionText.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"


namespace Engine {

void Destroy(EngineObject* object, float delaySeconds)
{
    Lifecycle::RequestDestroy(object, delaySeconds);
}

void DestroyImmediate(EngineObject* object)
{
    Lifecycle::DestroyNow(object);
}

void DontDestroyOnLoad(SceneObject* object)
{
    if (!object)
        return;
    if (object->GetTransform()->parent()) {
        Log::Warning("DontDestroyOnLoad: '" + object->name() + "' is not a root object; only root objects are kept across scene loads.");
        return;
    }
    Lifecycle::MoveRootToScene(*object, *SceneManager::GetPersistentScene());
}

void DontDestroyOnLoad(Component* component)
{
    if (component)
        DontDestroyOnLoad(component->GetSceneObject());
}

SceneObject* Instantiate(const Template& resourceTemplate, Transform* parent, bool worldPositionStays)
{
    // Taken before the build, which may destroy the parent; the handle then reads null and the
    // copy is left unattached.
    Handle<Transform> parentHandle(parent);
    Lifecycle::HoldHooks();
    Scene* scene = parent ? parent->GetSceneObject()->GetScene() : nullptr;
    SceneObject* copy = SceneObject::Create(resourceTemplate.name, TransformKind::Plain, scene);
    Handle<SceneObject> copyHandle(copy);
    if (resourceTemplate.build) {
        // Catching here lets control reach ReleaseHooks after a failed build; otherwise the hold
        // would stay and later syncs would only be recorded.
        try {
            resourceTemplate.build(*copy);
        } catch (...) {
            LogCurrentException("Instantiate '" + resourceTemplate.name + "': the template's build threw");
        }
    }
    if (copyHandle && parentHandle)
        copyHandle->GetTransform()->SetParent(parentHandle.Get(), worldPositionStays);
    // Inside an outer hold this only records the copy, so its hooks have not run yet when a nested
    // Instantiate returns.
    Lifecycle::ReleaseHooks({ copyHandle.Id() });
    return copyHandle.Get();
}

SceneObject* Instantiate(const Template* resourceTemplate, Transform* parent, bool worldPositionStays)
{
    if (!resourceTemplate) {
        Log::Error("Instantiate: the template is null.");
        return nullptr;
    }
    return Instantiate(*resourceTemplate, parent, worldPositionStays);
}

namespace Detail {

    const std::vector<Component*>& AllComponents()
    {
        return FrameLoop::Components();
    }

    bool IsFindable(const Component& component, bool includeInactive)
    {
        const SceneObject* owner = component.GetSceneObject();
        if (!owner || component.IsDying())
            return false;
        // includeInactive waives only the activity test; a dying component has already been turned
        // away.
        return includeInactive || owner->ActiveInHierarchy();
    }

} // namespace Detail

} // namespace Engine
