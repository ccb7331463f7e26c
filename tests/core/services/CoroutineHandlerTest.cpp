// The routine host: where routines run, how long they live, the Wait routine and the real-time
// wait, and the Kill / OnComplete shortcuts.
#include "core/services/CoroutineExtensions.h"
#include "core/services/CoroutineHandler.h"
#include "core/services/NextFrameCall.h"
#include "core/services/ServiceContainer.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using QEV::CoroutineHandler;
using Action = CoroutineHandler::Action;

// Endless on purpose: a count that stops growing shows that the routine is no longer stepped,
// since it never ends by itself. The shared pointer is copied into the routine, so a test can
// still read the count after the routine has been stopped.
Engine::Routine CountFrames(std::shared_ptr<int> count)
{
    for (;;) {
        ++*count;
        co_yield nullptr;
    }
}

// With frames = 3 the counter reaches 3 on the third step, but the routine ends on the fourth,
// when the loop condition fails. The last counted step and the end are therefore two different
// moments.
Engine::Routine EndAfterFrames(int frames, std::shared_ptr<int> steps)
{
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_yield nullptr;
    }
}

class Listener : public Engine::Component {
public:
    void Hit() { ++calls; }
    int calls { 0 };
};

class CoroutineHandlerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A queued call just waits while there is no agent to run it, so the agent is made before
        // a test can queue one.
        QEV::NextFrameCall::EnsureAgent();
        Engine::SceneManager::RegisterScene("First", [](Engine::Scene&) { });
        Engine::SceneManager::RegisterScene("Second", [](Engine::Scene&) { });
    }

    // The Tick gives the load a frame to take effect before the name is checked. A failed ASSERT
    // here returns from this helper, not from the test that called it.
    void LoadScene(const char* name)
    {
        Engine::SceneManager::LoadScene(name);
        Tick();
        ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), name);
    }
};

TEST_F(CoroutineHandlerTest, UnboundRoutineRunsOnTheContainerAndOutlivesTheScene)
{
    LoadScene("First");
    auto count = std::make_shared<int>(0);
    Engine::RoutineHandle handle = CoroutineHandler::Start(CountFrames(count));
    EXPECT_EQ(*count, 1) << "the first step runs inside Start";
    ASSERT_NE(CoroutineHandler::Instance(), nullptr);
    EXPECT_EQ(CoroutineHandler::Instance()->GetSceneObject(), QEV::ServiceContainer::gameObject());

    LoadScene("Second");
    // The count was 1 after Start, so a value above 5 needs at least five further steps. Together
    // with the running handle this shows that the routine went on in the second scene.
    RunFor(0.1f);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_GT(*count, 5);
}

TEST_F(CoroutineHandlerTest, BoundRoutineEndsWithItsSceneAndTheNextStartMakesANewHost)
{
    LoadScene("First");
    auto count = std::make_shared<int>(0);
    Engine::RoutineHandle handle = CoroutineHandler::StartOnScene(CountFrames(count));
    // This raw pointer is good only while "First" is loaded. After the change of scene the test
    // goes back to coroutinesOnScene, which then tests false.
    auto* host = CoroutineHandler::coroutinesOnScene.Get();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetSceneObject()->name(), "CoroutineOnScene");
    EXPECT_EQ(host->GetSceneObject()->GetScene()->name(), "First");
    Tick();
    EXPECT_TRUE(handle.IsRunning());

    LoadScene("Second");
    // Read after the load, not before it, because the routine may still have stepped during the
    // frame that changed the scene. From here on the number must not move.
    int atUnload = *count;
    RunFor(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*count, atUnload);
    EXPECT_FALSE(CoroutineHandler::coroutinesOnScene);

    // Passing true binds the routine to the scene just as StartOnScene does. The old host is gone,
    // so this start has to make one, and it lands in the scene that is active now.
    Engine::RoutineHandle next = CoroutineHandler::Start(CountFrames(count), true);
    EXPECT_TRUE(next.IsRunning());
    EXPECT_EQ(CoroutineHandler::coroutinesOnScene->GetSceneObject()->GetScene()->name(), "Second");
}

TEST_F(CoroutineHandlerTest, RoutineStopsWithItsHostObject)
{
    auto count = std::make_shared<int>(0);
    Engine::RoutineHandle handle = CoroutineHandler::StartOnScene(CountFrames(count));
    // Destroying the host's object, with no change of scene, is enough to end its routines. The
    // Tick lets the destruction take effect before the handle is checked.
    Engine::Destroy(CoroutineHandler::coroutinesOnScene->GetSceneObject());
    Tick();
    EXPECT_FALSE(handle.IsRunning());
    int atDestroy = *count;
    Tick();
    EXPECT_EQ(*count, atDestroy);

    // A start while the old host is still being destroyed gets a fresh host.
    Engine::RoutineHandle next = CoroutineHandler::StartOnScene(CountFrames(count));
    Engine::Destroy(CoroutineHandler::coroutinesOnScene->GetSceneObject());
    // There is no Tick between Destroy and this start, so the old host is still on its way out.
    // After the Tick the handles tell the two hosts apart: next went down with the old one and
    // during runs on the new one.
    Engine::RoutineHandle during = CoroutineHandler::StartOnScene(CountFrames(count));
    Tick();
    EXPECT_FALSE(next.IsRunning());
    EXPECT_TRUE(during.IsRunning());
}

TEST_F(CoroutineHandlerTest, StopByHandleOrRoutineAndStopAllOnScene)
{
    auto count = std::make_shared<int>(0);
    Engine::RoutineHandle unbound = CoroutineHandler::Start(CountFrames(count));
    Engine::RoutineHandle boundA = CoroutineHandler::StartOnScene(CountFrames(count));
    Engine::RoutineHandle boundB = CoroutineHandler::StartOnScene(CountFrames(count));
    // Ten seconds is far longer than this test runs, so the wait can end only by being stopped.
    // The test keeps the object itself because it is needed below to stop the routine without its
    // handle.
    auto wait = CoroutineHandler::InstructionCallback(Engine::WaitForSeconds { 10.0f }, Action(), false);
    Engine::RoutineHandle waiting = CoroutineHandler::Start(wait);

    // An empty handle and a null routine are accepted and must leave the running routines alone.
    CoroutineHandler::Stop(Engine::RoutineHandle());
    CoroutineHandler::Stop(std::shared_ptr<Engine::IRoutine>());
    CoroutineHandler::Stop(boundA);
    // Stopping by the routine object must also end the handle that Start returned for it.
    CoroutineHandler::Stop(std::shared_ptr<Engine::IRoutine>(wait));
    EXPECT_FALSE(boundA.IsRunning());
    EXPECT_FALSE(waiting.IsRunning());
    // boundB was started on the scene like boundA, so this shows that Stop ends one routine and
    // not the whole host.
    EXPECT_TRUE(boundB.IsRunning());

    // Reaches the scene-bound routines only. The unbound one survives it and is then ended through
    // Kill.
    CoroutineHandler::StopAllOnScene();
    EXPECT_FALSE(boundB.IsRunning());
    EXPECT_TRUE(unbound.IsRunning());
    QEV::CoroutineExtensions::Kill(unbound);
    EXPECT_FALSE(unbound.IsRunning());
}

// Stepped by hand: the first step hands back the instruction, the next calls back and ends.
TEST_F(CoroutineHandlerTest, WaitHandsBackItsInstructionThenCallsBack)
{
    int calls = 0;
    auto wait = CoroutineHandler::InstructionCallback(Engine::WaitForSeconds { 2.0f }, Action([&calls] { ++calls; }), false);
    // callAction is the wait's whole progress: false means the next step hands out the
    // instruction, true means the next step calls back.
    EXPECT_FALSE(wait->callAction);
    EXPECT_TRUE(wait->MoveNext());
    EXPECT_TRUE(wait->callAction);
    ASSERT_TRUE(std::holds_alternative<Engine::WaitForSeconds>(wait->Current()));
    EXPECT_EQ(std::get<Engine::WaitForSeconds>(wait->Current()).seconds, 2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(wait->MoveNext());
    EXPECT_EQ(calls, 1);
    // Stepping a finished wait again is harmless: it still answers false and the callback is not
    // repeated.
    EXPECT_FALSE(wait->MoveNext());
    EXPECT_EQ(calls, 1);

    // Reset clears callAction, so the same object can go through both steps again and calls rises
    // from 1 to 2. A repeating wait relies on this.
    wait->Reset();
    EXPECT_FALSE(wait->callAction);
    EXPECT_TRUE(wait->MoveNext());
    EXPECT_FALSE(wait->MoveNext());
    EXPECT_EQ(calls, 2);
}

TEST_F(CoroutineHandlerTest, ThrowingCallbackIsLoggedAndARepeatingWaitGoesOn)
{
    int calls = 0;
    Engine::RoutineHandle handle = CoroutineHandler::Start(Engine::WaitForSeconds { 0.1f }, Action([&calls] {
        // Counted before the throw, so calls includes the runs that failed.
        ++calls;
        throw std::runtime_error("callback failed");
    }),
        false, true);
    // Calls fall at about 0.1, 0.2 and 0.3 s. The run stops halfway to the fourth, so rounding of
    // the frame times cannot change the count of 3.
    RunFor(0.35f, 0.05f);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(log.Count("CoroutineHandler runtime_error - callback failed", Engine::LogLevel::Exception), 3u);
}

TEST_F(CoroutineHandlerTest, RepeatingRealtimeWaitIsResetEachTimeAndRunsAtTimeScaleZero)
{
    Engine::Time::SetTimeScale(0.0f);
    int calls = 0;
    // The test keeps its own pointer to the wait so that it can read waitTime while the handler is
    // running it.
    auto realtime = std::make_shared<CoroutineHandler::WaitRealtime>(0.3f);
    // waitTime is the moment at which the wait ends, not its length. The two are equal here
    // because the unscaled clock still stands at 0.
    EXPECT_NEAR(realtime->waitTime, 0.3, 1e-6);
    Engine::RoutineHandle handle = CoroutineHandler::Start(
        std::shared_ptr<Engine::CustomWait>(realtime), Action([&calls] { ++calls; }), false, true);
    RunFor(0.2f, 0.1f);
    EXPECT_EQ(calls, 0);
    Tick(0.1f);
    EXPECT_EQ(calls, 1);
    // The repeat has reset the wait, which moves its end to now + 0.3, about 0.6. Without that the
    // old end would already have passed and the callback would come on every frame.
    EXPECT_NEAR(realtime->waitTime, Engine::Time::unscaledTime() + 0.3, 1e-6);
    // From 0.3 to 0.9 s, the ends at 0.6 and 0.9 add two calls to the first.
    RunFor(0.6f, 0.1f);
    EXPECT_EQ(calls, 3);
    CoroutineHandler::Stop(handle);
}

TEST_F(CoroutineHandlerTest, RepeatingWaitEndsOnceItsCallbackTargetIsDestroyed)
{
    auto* object = Engine::SceneObject::Create("Listener");
    Listener* listener = object->AddComponent<Listener>();
    Engine::RoutineHandle handle = CoroutineHandler::Start(
        Engine::WaitForSeconds { 0.1f }, QEV::Bind(listener, &Listener::Hit), false, true);
    RunFor(0.25f, 0.05f);
    EXPECT_EQ(listener->calls, 2);
    Engine::Destroy(object);
    // The third call would fall due at about 0.3 s, inside this run. By then the bound target is
    // gone, so the wait ends instead of repeating for ever. Only the handle is checked, as
    // listener must not be read any more.
    RunFor(0.25f, 0.05f);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineHandlerTest, OnCompleteCallsBackOnceTheRoutineHasEnded)
{
    auto steps = std::make_shared<int>(0);
    Engine::RoutineHandle routine = CoroutineHandler::Start(EndAfterFrames(3, steps));
    int calls = 0;
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that ran before
    // the first step.
    int stepsAtCall = -1;
    QEV::CoroutineExtensions::OnComplete(routine, Action([&] {
        ++calls;
        stepsAtCall = *steps;
    }));
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stepsAtCall, 3);

    // On a routine that has ended already: the next frame.
    QEV::CoroutineExtensions::OnComplete(routine, Action([&] { ++calls; }), true);
    // Still 1: even for an ended routine the callback does not run inside OnComplete.
    EXPECT_EQ(calls, 1);
    Tick();
    EXPECT_EQ(calls, 2);
}

} // namespace
