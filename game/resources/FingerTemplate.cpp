/*
 * Registers a builder for the hint finger under the prefab path that FingerManager names. The
 * builder fills the root it is given and connects the Finger there to the animation on its child.
 */
#include "game/resources/FingerTemplate.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "shell/tutorials/Finger.h"
#include "shell/tutorials/FingerManager.h"

namespace Game {

namespace {

void BuildFinger(Engine::SceneObject& root)
{
    auto* finger = root.AddComponent<QEV_Tutorials::Finger>();
    Engine::SceneObject* hand = Engine::SceneObject::CreateChild("Hand", root.GetTransform());
    auto* skeleton = hand->AddComponent<Skeleton::SkeletonAnimation>();
    // Loaded when the builder runs, not at registration.
    skeleton->SetSkeletonData(Skeleton::SkeletonDataCache::Load(FingerSkeletonPath));
    // The two components sit on different objects, so the link is set explicitly.
    finger->skeleton = Engine::Handle<Skeleton::SkeletonAnimation>(skeleton);
}

} // namespace

void RegisterFingerTemplate()
{
    Engine::Resources::RegisterTemplate(FingerManager::PREFAB_PATH, { FingerManager::PREFAB_PATH, &BuildFinger });
}

} // namespace Game
