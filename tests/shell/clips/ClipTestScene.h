#pragma once
// A tappable character: an 800 x 600 screen seen by an orthographic main camera (60 pixels per
// world unit, the screen's centre at the world origin) and a character at the origin with the
// finger's skeleton data (its clips serve as idle and reaction clips), a 1 x 1 box collider and
// a SpineClipSet.
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "shell/clips/SpineClipSet.h"
#include "shell/tutorials/FingerUtils.h"
#include "tests/support/EngineFixture.h"

#include <string>

class ClipTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(800, 600);
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({ 0.0f, 0.0f, -10.0f });
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        camera->SetOrthographicSize(5.0f);
    }

    // A character idling on `idle` (looping) whose clip set is `names`.
    SpineClipSet* MakeCharacter(std::vector<std::string> names, bool immediate = false, const char* idle = "Idle",
        Engine::Vector3 at = {})
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Character");
        object->GetTransform()->SetPosition(at);
        skeleton = object->AddComponent<Skeleton::SkeletonAnimation>();
        skeleton->SetSkeletonData(Skeleton::SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger"));
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({ 1.0f, 1.0f });
        auto* set = object->AddComponent<SpineClipSet>();
        set->set_immidiate = immediate;
        set->clip_set.push_back(SpineClipNames { std::move(names) });
        QEV_Tutorials::FingerUtils::SetSpineAnimation(skeleton, idle, "", false, 0.0f, 0.0f, true);
        return set;
    }

    // A tap at a world point (down, then up a frame later).
    void TapAt(Engine::Vector3 world = {})
    {
        const float x = 400.0f + world.x * 60.0f;
        const float y = 300.0f + world.y * 60.0f;
        Engine::Input::QueuePointerDown(x, y);
        Engine::Input::QueuePointerUp(x, y);
        Tick();
        Tick();
    }

    std::string Playing() const
    {
        auto entry = skeleton->animationState().GetCurrent(0);
        return entry ? entry->animationName() : std::string("(none)");
    }
    bool PlayingLoops() const
    {
        auto entry = skeleton->animationState().GetCurrent(0);
        return entry && entry->loop();
    }

    Skeleton::SkeletonAnimation* skeleton { nullptr };
};
