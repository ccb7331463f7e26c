// The routine wait for the end of the next physics step, in whole frames.
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// Checks that a routine waiting for a physics step resumes straight after that step, within the
// same frame, and stays suspended while no step runs. The recorder component and the routine
// append to one shared trace, so the order of its entries shows the order of the calls. The
// fixture clears the trace and starts the recorder before a test starts its routine.
std::vector<std::string> trace;

class StepRecorder : public Engine::Component {
protected:
    void OnPhysicsStep() override { trace.push_back("step"); }
};

Engine::Routine AfterEachStep(int times)
{
    for (int i = 0; i < times; ++i) {
        co_yield Engine::WaitForPhysicsStep {};
        trace.push_back("resumed@" + std::to_string(Engine::Time::frameCount()));
    }
}

class PhysicsStepWaitTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        trace.clear();
        Engine::Time::SetFixedDeltaTime(0.02f);
        Engine::SceneObject::Create("Recorder")->AddComponent<StepRecorder>();
        // This tick is frame 1, so the first tick of a test body is frame 2.
        Tick(0.0f); // the recorder starts
    }
};

TEST_F(PhysicsStepWaitTest, ResumesRightAfterEachPhysicsStepOfTheFrame)
{
    Engine::RoutineScheduler::Start({}, AfterEachStep(3));
    Tick(0.045f); // two steps owed
    // 0.045 s pays for two steps of 0.02 s and leaves 0.005 s over; the next 0.02 s then pays for
    // one more.
    EXPECT_EQ(trace, (std::vector<std::string> { "step", "resumed@2", "step", "resumed@2" }));
    Tick(0.02f);
    EXPECT_EQ(trace.back(), "resumed@3");
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
}

TEST_F(PhysicsStepWaitTest, HoldsWhileTheTimeScaleIsZeroAndGoesOnAtTheFirstStepAfterIt)
{
    auto handle = Engine::RoutineScheduler::Start({}, AfterEachStep(1));
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i)
        Tick(0.05f);
    EXPECT_TRUE(trace.empty()) << "no physics steps at time scale 0";
    EXPECT_TRUE(handle.IsRunning());
    Engine::Time::SetTimeScale(1.0f);
    Tick(0.02f);
    // Ten paused frames follow frame 1, so this is frame 12. A single "step" shows that the paused
    // time was not saved up.
    EXPECT_EQ(trace, (std::vector<std::string> { "step", "resumed@12" }));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(PhysicsStepWaitTest, FramesWithoutAStepDoNotResumeIt)
{
    auto handle = Engine::RoutineScheduler::Start({}, AfterEachStep(1));
    Tick(0.01f);
    EXPECT_TRUE(handle.IsRunning()) << "half a step owed: no step ran";
    Tick(0.01f);
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace
