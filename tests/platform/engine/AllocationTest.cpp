// A steady-state frame allocates no heap memory.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts its hook calls, so the test can show that the measured frames really ran every phase. The
// hooks allocate nothing themselves, so any allocation counted comes from the engine.
class Spinner final : public Engine::Component {
public:
    void OnStart() override { ++starts; }
    void OnFrame() override { angle += Engine::Time::deltaTime(); }
    void OnLateFrame() override { ++lateFrames; }
    void OnPhysicsStep() override { ++steps; }
    int starts { 0 };
    int lateFrames { 0 };
    int steps { 0 };
    float angle { 0.0f };
};

class QuietAnimator final : public Engine::IFrameAnimator {
public:
    void Advance() override { ++advances; }
    int advances { 0 };
};

class AllocationTest : public EngineTest { };

TEST_F(AllocationTest, ASteadyFrameWithAThousandComponentsAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";

    QuietAnimator animator;
    // The engine is given a pointer to a local object, so it is unregistered before the test
    // returns.
    Engine::RegisterAnimator(&animator);
    std::vector<Spinner*> spinners;
    // 100 roots with 9 children each make 100 * (1 + 9) = 1000 components, spread over parents and
    // children.
    for (int i = 0; i < 100; ++i) {
        Engine::SceneObject* root = Engine::SceneObject::Create("Root");
        spinners.push_back(root->AddComponent<Spinner>());
        for (int j = 0; j < 9; ++j)
            spinners.push_back(Engine::SceneObject::CreateChild("Child", root->GetTransform())->AddComponent<Spinner>());
    }
    ASSERT_EQ(spinners.size(), 1000u);
    // Short fixed steps make the physics phase part of the measured frames.
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    for (int i = 0; i < 5; ++i) // warm up: starts, list capacities
        Tick();

    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 120; ++i)
        Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);

    EXPECT_EQ(spinners.front()->starts, 1);
    // 5 warm-up frames and 120 measured ones make 125.
    EXPECT_EQ(spinners.back()->lateFrames, 125);
    // Only a lower bound, because the number of fixed steps need not match the number of frames.
    EXPECT_GT(spinners.back()->steps, 100);
    EXPECT_EQ(animator.advances, 125);
    Engine::UnregisterAnimator(&animator);
}

// Hiding and showing objects (a pool of road objects re-rolled during play) runs the enable and
// disable hooks of a whole tree; once warm it allocates nothing, also when a hook shows another
// object from inside the walk.
class ShowsPartner final : public Engine::Component {
public:
    void OnEnable() override
    {
        // The partner is assigned only after AddComponent returns, so the hook must cope with
        // having none yet.
        if (partner != nullptr)
            partner->SetActive(true);
    }
    // Not owned; the test sets it to an object of the same scene.
    Engine::SceneObject* partner { nullptr };
};

TEST_F(AllocationTest, HidingAndShowingATreeAllocatesNothingOnceWarm)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";

    Engine::SceneObject* partner = Engine::SceneObject::Create("Partner");
    partner->AddComponent<Spinner>();
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    root->AddComponent<ShowsPartner>()->partner = partner;
    for (int j = 0; j < 9; ++j)
        Engine::SceneObject::CreateChild("Child", root->GetTransform())->AddComponent<Spinner>();
    auto toggle = [&] {
        root->SetActive(false);
        // The partner is not a child of the root, so it is hidden separately. Otherwise it would
        // still be active when the root is shown, and the hook would have nothing to change.
        partner->SetActive(false);
        root->SetActive(true);
    };
    // The first pass may allocate, for instance to grow lists; only the later passes must not.
    toggle(); // warm up

    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 10; ++i)
        toggle();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    // Each pass hides the partner and only the hook shows it again, so this proves that the hook
    // ran.
    EXPECT_TRUE(partner->ActiveSelf());
}

} // namespace
