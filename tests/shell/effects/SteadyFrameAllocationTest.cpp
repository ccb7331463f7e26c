// A steady frame of a scene with an idle tap-to-react character and the per-frame effects.
#include "shell/effects/SOmobileFX_MoveBy.h"
#include "shell/effects/SOmobileFX_Rotate.h"
#include "shell/effects/TouchEffects.h"
#include "tests/shell/clips/ClipTestScene.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using SteadyFrameAllocationTest = ClipTest;

TEST_F(SteadyFrameAllocationTest, AnIdleCharacterAndEffectsAllocateNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is off in this build";
    MakeCharacter({ "Idle", "Tap", "Shake" });
    Engine::SceneObject* fx = Engine::SceneObject::Create("Fx");
    fx->AddComponent<SOmobileFX_MoveBy>()->moveby = { 0.1f, 0.0f, 0.0f };
    fx->AddComponent<SOmobileFX_Rotate>()->rotation = { 0.0f, 0.0f, 30.0f };
    auto* effects = Engine::SceneObject::Create("Effects")->AddComponent<TouchEffects>();
    effects->particles.push_back(Engine::SceneObject::Create("Particle")->GetTransform());
    RunFor(1.5f); // past the first loop of the idle clip

    TestSupport::AllocationCounter::Start();
    RunFor(3.0f); // two more idle loops complete
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    EXPECT_EQ(Playing(), "Idle");
}

} // namespace
