// Delayed and repeating calls: time bases, scene binding, the next-frame shortcut, argument
// errors; and the component that destroys its object after a delay.
#include "core/services/CoroutineHandler.h"
#include "core/services/DelayedCallHandler.h"
#include "core/services/NextFrameCall.h"
#include "core/utility/DestroyWithDelay.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using QEV::DelayedCallHandler;
using Action = DelayedCallHandler::Action;

// One frame. A delay of 0.5 s takes ten of them, and the run lengths below stay clear of the due
// times, so rounding cannot tip a count.
constexpr float kDt = 0.05f;

// Each test starts with the next-frame agent in place, because a very short Invoke goes through
// that queue rather than starting a routine.
class DelayedCallTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
    }
};

TEST_F(DelayedCallTest, ScaledCallsWaitWhileTheTimeScaleIsZeroAndRealTimeCallsDoNot)
{
    struct Case {
        const char* what;
        // Starts the call under test with the given callback. In the Invoke and InvokeRepeating
        // rows the first flag picks real time and the second lets the call outlive its scene.
        std::function<Engine::RoutineHandle(Action)> start;
        int callsWhilePaused; // 2.25 s at time scale 0
        // A running total, not the number added after the pause. The repeating real-time call has
        // fired at 0.5, 1.0, 1.5 and 2.0 s, which makes 4; by 3.45 s those at 2.5 and 3.0 s bring
        // it to 6. The scaled one starts from nothing and fires at 0.5 and 1.0 s of game time,
        // which makes 2.
        int callsAfterResume; // then 1.2 s at time scale 1
    };
    const Case cases[] {
        { "DelayedCallScaled 0.5", [](Action a) { return DelayedCallHandler::DelayedCallScaled(a, 0.5f, true); }, 0, 1 },
        { "InvokeRepeating 0.5 scaled",
            [](Action a) { return DelayedCallHandler::InvokeRepeating(nullptr, a, 0.5f, false, true); }, 0, 2 },
        { "DelayedCall 0.5 (real time)", [](Action a) { return DelayedCallHandler::DelayedCall(a, 0.5f, true); }, 1, 1 },
        { "Invoke 0.5 real time", [](Action a) { return DelayedCallHandler::Invoke(nullptr, a, 0.5f, true, true); }, 1, 1 },
        { "InvokeRepeating 0.5 real time",
            [](Action a) { return DelayedCallHandler::InvokeRepeating(nullptr, a, 0.5f, true, true); }, 4, 6 },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // Restarts the engine so that no routine, clock or time scale carries over from the case
        // before. The base versions are called directly, which skips this fixture's SetUp, so the
        // agent has to be made again by hand.
        EngineTest::TearDown();
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
        Tick(kDt);
        Engine::Time::SetTimeScale(0.0f);
        int calls = 0;
        Engine::RoutineHandle handle = item.start(Action([&calls] { ++calls; }));
        // 0.5 s is longer than a frame of 0.05 s, so no case takes the next-frame shortcut, which
        // would answer a null handle.
        EXPECT_FALSE(handle.IsNull());
        RunFor(2.25f, kDt);
        EXPECT_EQ(calls, item.callsWhilePaused);
        Engine::Time::SetTimeScale(1.0f);
        RunFor(1.2f, kDt);
        EXPECT_EQ(calls, item.callsAfterResume);
        // Needed for the repeating cases: their callback refers to calls, which goes out of scope
        // at the end of this pass.
        DelayedCallHandler::StopDelayedCall(handle);
    }
}

TEST_F(DelayedCallTest, SceneBoundCallIsDroppedWhenItsSceneUnloads)
{
    Engine::SceneManager::RegisterScene("First", [](Engine::Scene&) { });
    Engine::SceneManager::RegisterScene("Second", [](Engine::Scene&) { });
    Engine::SceneManager::LoadScene("First");
    Tick(kDt);
    int bound = 0;
    int undestroyable = 0;
    // One real-time and one scaled call share this counter, so 0 at the end shows that both were
    // dropped; had both survived, it would be 2.
    DelayedCallHandler::DelayedCall(Action([&bound] { ++bound; }), 0.5f, false);
    DelayedCallHandler::DelayedCallScaled(Action([&bound] { ++bound; }), 0.5f, false);
    DelayedCallHandler::DelayedCall(Action([&undestroyable] { ++undestroyable; }), 0.5f, true);
    Engine::SceneManager::LoadScene("Second");
    // Runs to twice the delay, so a call that had survived the change of scene would have fired by
    // now.
    RunFor(1.0f, kDt);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(undestroyable, 1);
}

TEST_F(DelayedCallTest, StopDelayedCallCancelsIt)
{
    int calls = 0;
    Engine::RoutineHandle handle = DelayedCallHandler::DelayedCallScaled(Action([&calls] { ++calls; }), 0.2f, false);
    Tick(kDt);
    // One frame of 0.05 s has passed, so the call is stopped with about 0.15 s still to wait. The
    // run that follows goes well past its due time.
    DelayedCallHandler::StopDelayedCall(handle);
    RunFor(0.5f, kDt);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, InvokeShorterThanAFrameGoesThroughTheQueueAndAnswersNull)
{
    Tick(kDt); // the shortcut compares with this frame's scaled frame time
    int calls = 0;
    Action callback([&calls] { ++calls; });
    Engine::RoutineHandle handle = DelayedCallHandler::Invoke(nullptr, callback, 0.0f, false, true);
    // No routine was started, so there is no handle with which to cancel the call. It sits in the
    // next-frame queue, where Contains finds it by its delegate.
    EXPECT_TRUE(handle.IsNull());
    EXPECT_TRUE(QEV::NextFrameCall::Contains(callback));
    EXPECT_EQ(calls, 0);
    Tick(kDt);
    EXPECT_EQ(calls, 1);

    // With a frame time of 0 (a paused frame) the shortcut does not apply: a wait starts.
    Engine::Time::SetTimeScale(0.0f);
    // The new time scale shows in the frame time only once a frame has run with it. From then on a
    // delay of 0 is no longer shorter than the frame, which is 0 as well.
    Tick(kDt);
    // Real time is asked for here, so the wait can end on the next frame although the game is
    // paused.
    Engine::RoutineHandle waiting = DelayedCallHandler::Invoke(nullptr, callback, 0.0f, true, true);
    EXPECT_FALSE(waiting.IsNull());
    Tick(kDt);
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCallTest, ArgumentErrorsReachTheCaller)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        // Every fragment must occur in the error's text. The full wording is left open.
        std::vector<std::string> fragments;
    };
    // A valid callback for the rate cases, so that the rate is the only thing wrong with them.
    Action callback([] { });
    const Case cases[] {
        { "Invoke without a callback", [] { DelayedCallHandler::Invoke(nullptr, Action(), 1.0f, false, true); }, { "callback" } },
        { "InvokeRepeating without a callback",
            [] { DelayedCallHandler::InvokeRepeating(nullptr, Action(), 1.0f, false, true); }, { "callback" } },
        { "InvokeRepeating at rate 0",
            [&] { DelayedCallHandler::InvokeRepeating(nullptr, callback, 0.0f, false, true); },
            { "cannot be zero", "repeat_rate" } },
        { "InvokeRepeating at a negative rate",
            [&] { DelayedCallHandler::InvokeRepeating(nullptr, callback, -1.0f, true, true); },
            { "cannot be zero", "repeat_rate" } },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        try {
            item.call();
            // Reached only when the call returns normally. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& error) {
            for (const std::string& fragment : item.fragments)
                EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    }
    // The arguments are refused before anything starts: a call that throws must not leave a
    // routine running that the caller has no handle for.
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
}

TEST_F(DelayedCallTest, DestroyWithDelayDestroysItsObjectAfterThreeSeconds)
{
    auto* object = Engine::SceneObject::Create("Short-lived");
    auto* component = object->AddComponent<QEV::Utility::DestroyWithDelay>();
    EXPECT_EQ(component->seconds, 3.0f);
    // The handle turns false once the object is destroyed. The raw pointer could not show that and
    // must not be used afterwards.
    Engine::Handle<Engine::SceneObject> handle(object);
    // Checks at 2.9 and then 3.1 s, two frames either side of the 3 s default, so rounding does
    // not matter.
    RunFor(2.9f, kDt);
    EXPECT_TRUE(handle);
    RunFor(0.2f, kDt);
    EXPECT_FALSE(handle);
}

} // namespace
