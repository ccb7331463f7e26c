#pragma once
// FingerTest: an engine test with the finger template registered (the same shape as the game's:
// a root with the Finger and a child "Hand" with the finger's skeleton) and the finger pool
// initialised, with helpers that read what the finger shows.
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "shell/tutorials/Finger.h"
#include "shell/tutorials/FingerManager.h"
#include "tests/support/EngineFixture.h"

#include <string>

class FingerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        templateBuilds = 0;
        Engine::Resources::RegisterTemplate(FingerManager::PREFAB_PATH, { FingerManager::PREFAB_PATH, &BuildFinger });
        FingerManager::Init();
    }

    static void BuildFinger(Engine::SceneObject& root)
    {
        ++templateBuilds;
        auto* finger = root.AddComponent<QEV_Tutorials::Finger>();
        Engine::SceneObject* hand = Engine::SceneObject::CreateChild("Hand", root.GetTransform());
        auto* skeleton = hand->AddComponent<Skeleton::SkeletonAnimation>();
        skeleton->SetSkeletonData(Skeleton::SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger"));
        finger->skeleton = Engine::Handle<Skeleton::SkeletonAnimation>(skeleton);
    }

    static bool Shown(const QEV_Tutorials::Finger* finger) { return finger && finger->GetSceneObject()->ActiveSelf(); }
    // The clip playing now on track 0 ("(none)" without one).
    static std::string Clip(const QEV_Tutorials::Finger* finger)
    {
        if (!finger || !finger->skeleton)
            return "(no finger)";
        auto entry = finger->skeleton->animationState().GetCurrent(0);
        return entry ? entry->animationName() : std::string("(none)");
    }
    static bool ClipLoops(const QEV_Tutorials::Finger* finger)
    {
        auto entry = finger->skeleton->animationState().GetCurrent(0);
        return entry && entry->loop();
    }
    static float ClipSpeed(const QEV_Tutorials::Finger* finger) { return finger->skeleton->timeScale(); }

    static inline int templateBuilds { 0 };
};
