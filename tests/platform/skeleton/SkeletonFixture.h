#pragma once
// SkeletonTest: a skeleton "Hero" with data made in code, frames of 1/8 s (clip lengths are
// multiples of it, so every event falls on a known frame), and a record of the state-wide events
// as "f<frame> <event> <clip>".
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

class SkeletonTest : public EngineTest {
protected:
    static constexpr float kStep = 0.125f;
    using Events = std::vector<std::string>;

    static Skeleton::SkeletonDataPtr HeroData()
    {
        using namespace Skeleton;
        return std::make_shared<SkeletonData>("Test/Hero",
            std::vector<Animation> { { "Tap", 0.5f }, { "Idle", 1.0f }, { "Walk", 0.25f }, { "Blink", 0.0f } },
            std::vector<std::string> { "default", "Blue" },
            std::vector<Slot> { { "Hand", { "Open", "Closed" }, "Open" }, { "Hat", { "Cap" }, "" } }, 1.5f, 2.0f);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        hero = Engine::SceneObject::Create("Hero")->AddComponent<Skeleton::SkeletonAnimation>();
        hero->SetSkeletonData(HeroData());
        Record(hero->animationState(), events);
    }

    // Records every state-wide event of the state into the list (shared: handlers may outlive
    // the test body's locals).
    static void Record(Skeleton::AnimationState& state, const std::shared_ptr<Events>& into)
    {
        auto add = [into](const char* kind) {
            return [into, kind](const Skeleton::TrackEntryPtr& entry) {
                into->push_back("f" + std::to_string(Engine::Time::frameCount()) + " " + kind + " " + entry->animationName());
            };
        };
        state.OnStart().Add(add("start"));
        state.OnComplete().Add(add("complete"));
        state.OnEnd().Add(add("end"));
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick(kStep);
    }

    Skeleton::AnimationState& state() { return hero->animationState(); }

    Skeleton::SkeletonAnimation* hero { nullptr };
    std::shared_ptr<Events> events { std::make_shared<Events>() };
};
