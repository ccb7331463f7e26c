#pragma once
// GestureStepFixture: an engine test with the hint finger ready to play gesture steps: a scene
// object carrying a Finger and a skeleton with the finger's own data (inactive, as the pool hands
// fingers out), and the clip lengths read from that data. Time is counted from the last
// StartClock, frame by frame.
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "shell/tutorials/Finger.h"
#include "shell/tutorials/FingerUtils.h"
#include "tests/support/EngineFixture.h"

#include <string>

class GestureStepFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _data = Skeleton::SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger");
        ASSERT_NE(_data, nullptr);
        QEV_Tutorials::FingerUtils::Init(_data);
    }

    QEV_Tutorials::Finger* MakeFinger()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Finger");
        auto* hand = object->AddComponent<Skeleton::SkeletonAnimation>();
        hand->SetSkeletonData(_data);
        auto* finger = object->AddComponent<QEV_Tutorials::Finger>();
        finger->skeleton = Engine::Handle<Skeleton::SkeletonAnimation>(hand);
        object->SetActive(false);
        return finger;
    }

    static bool Visible(const QEV_Tutorials::Finger* finger) { return finger->GetSceneObject()->ActiveSelf(); }
    static Skeleton::TrackEntryPtr Current(QEV_Tutorials::Finger* finger)
    {
        return finger->skeleton.Get()->animationState().GetCurrent(0);
    }
    // The clip playing on track 0, "(none)" when nothing plays.
    static std::string Clip(QEV_Tutorials::Finger* finger)
    {
        const Skeleton::TrackEntryPtr entry = Current(finger);
        return entry ? entry->animationName() : std::string("(none)");
    }

    void StartClock() { _elapsed = 0.0; }
    // Runs whole frames until the clock reaches `seconds` since StartClock.
    void RunTo(double seconds)
    {
        while (_elapsed + kFrame / 2.0 < seconds) {
            Tick();
            _elapsed += kFrame;
        }
    }

private:
    Skeleton::SkeletonDataPtr _data;
    double _elapsed { 0.0 };
};
