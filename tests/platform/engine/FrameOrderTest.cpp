// The ten phases of Engine::Tick, in order, as hooks, an animator, routines, a scene load and a
// destruction see them.
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::SceneObject;

namespace {

using Lines = std::vector<std::string>;

// Writes its line before running onAdvance, so the line is there even if that callback throws or
// changes the registrations. An empty onAdvance is allowed.
class RecordingAnimator final : public Engine::IFrameAnimator {
public:
    explicit RecordingAnimator(std::shared_ptr<HookLog> log, std::string name = "Animator")
        : _log(std::move(log))
        , _name(std::move(name))
    {
    }
    std::function<void()> onAdvance;
    void Advance() override
    {
        _log->push_back(_name + ":Advance");
        if (onAdvance)
            onAdvance();
    }

private:
    std::shared_ptr<HookLog> _log;
    std::string _name;
};

// The renderer's counterpart: the line comes first, then the optional callback, which a test can
// use to throw.
class RecordingRenderer final : public Engine::IFrameRenderer {
public:
    explicit RecordingRenderer(std::shared_ptr<HookLog> log)
        : _log(std::move(log))
    {
    }
    std::function<void()> onRender;
    void RenderFrame() override
    {
        _log->push_back("Renderer:RenderFrame");
        if (onRender)
            onRender();
    }

private:
    std::shared_ptr<HookLog> _log;
};

// An endless routine that alternates between waiting for the next frame and for the end of the
// frame. The log is taken by value, so the coroutine keeps its own share for as long as it exists.
Engine::Routine Resumes(std::shared_ptr<HookLog> log)
{
    for (;;) {
        co_yield nullptr;
        log->push_back("Routine:Frame");
        co_yield Engine::WaitForEndOfFrame {};
        log->push_back("Routine:EndOfFrame");
    }
}

// Ways a type may override the frame hooks: the frame loop must find each of them.
class CountsFrames : public Engine::Component {
public:
    // The counters sit in a base that overrides no hook, so a plain CountsFrames must appear in
    // none of the hook lists.
    int frames { 0 };
    int lateFrames { 0 };
};

// Access control applies to the name, not to virtual dispatch: a call through Component still
// arrives here, so the private override must be found like a public one.
class PrivateOverride final : public CountsFrames {
private:
    void OnFrame() override { ++frames; }
};

class BaseOverride : public CountsFrames {
public:
    void OnLateFrame() override { ++lateFrames; }
};

// Declares nothing itself; the override comes from the class in between, so looking only at what
// the final type declares would miss it.
class InheritsTheOverride final : public BaseOverride { };

class CallsTheBaseToo final : public CountsFrames {
public:
    void OnFrame() override
    {
        // Calling the base version must not take the component off the walk: the count still has
        // to rise in each frame.
        Engine::Component::OnFrame();
        ++frames;
    }
};

class FrameOrderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Tests that want no OnPhysicsStep lines raise this to 10 seconds, far more than their few
        // frames add up to.
        Engine::Time::SetFixedDeltaTime(kFrame); // one physics step per frame
    }
    void TearDown() override
    {
        // The engine holds plain addresses, so the animator is withdrawn before this fixture goes.
        // A renderer local to a test is already destroyed by now, so its address must be dropped
        // before another frame can run.
        Engine::UnregisterAnimator(&animator);
        Engine::SetFrameRenderer(nullptr);
        EngineTest::TearDown();
    }
    Lines Take()
    {
        // Returns the lines since the last Take. The shared log is emptied in place, not replaced,
        // because the recorders and the animator hold the same object.
        Lines taken = *hooks;
        hooks->clear();
        return taken;
    }

    // Must stay above animator, whose initialiser copies this pointer; members are built in the
    // order of their declaration.
    std::shared_ptr<HookLog> hooks = std::make_shared<HookLog>();
    RecordingAnimator animator { hooks };
};

TEST_F(FrameOrderTest, OneFrameRunsTheTenPhasesInOrder)
{
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* recorder = object->AddComponent<HookRecorder>(hooks, "A", HookRecorder::FrameHooks::Record);
    Engine::RegisterAnimator(&animator);
    RecordingRenderer renderer { hooks };
    Engine::SetFrameRenderer(&renderer);
    recorder->StartRoutine(Resumes(hooks));
    Tick(); // A starts; the routine waits for the next frame
    Take();

    // The scene builder gets its own share of the log and does not depend on the fixture.
    auto hookLog = hooks;
    Engine::SceneManager::RegisterScene("Extra", [hookLog](Engine::Scene&) { hookLog->push_back("Scene:Build"); });
    // Only a request at this point: the Build line appears within the next Tick, behind the
    // late-frame hooks.
    Engine::SceneManager::LoadScene("Extra", Engine::LoadSceneMode::Additive);
    // The request is made in the object's last frame hook, so no earlier line is lost. The
    // expected list also shows that a routine waiting for the end of the frame still resumes after
    // the request.
    recorder->onHook = [object](std::string_view hook) {
        if (hook == "OnPostRender")
            Engine::Destroy(object);
    };
    Tick();
    EXPECT_EQ(Take(), (Lines {
                          "A:OnPhysicsStep", // 3
                          "A:OnFrame", // 5
                          "Routine:Frame", // 6
                          "Animator:Advance", // 7
                          "A:OnLateFrame", // 8
                          "Scene:Build", // 8, after the late-frame hooks
                          "A:OnGUI", // 9
                          "A:OnPostRender", // 9
                          "Routine:EndOfFrame", // 9, after the hooks
                          "Renderer:RenderFrame", // 9, last
                          "A:OnDisable", // 10
                          "A:OnDestroy", // 10
                      }));
}

TEST_F(FrameOrderTest, FrameHooksRunInCreationOrderNotHierarchyOrder)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::CreateChild("Child", parent->GetTransform());
    // The child gets the first and third recorder and the parent the second. Walking the hierarchy
    // would put the child's two next to each other, so only creation order gives first, second,
    // third.
    child->AddComponent<HookRecorder>(hooks, "first", HookRecorder::FrameHooks::Record);
    parent->AddComponent<HookRecorder>(hooks, "second", HookRecorder::FrameHooks::Record);
    child->AddComponent<HookRecorder>(hooks, "third", HookRecorder::FrameHooks::Record);
    Engine::Time::SetFixedDeltaTime(10.0f);
    Tick();
    Take();
    Tick();
    EXPECT_EQ(Take(), (Lines { "first:OnFrame", "second:OnFrame", "third:OnFrame", "first:OnLateFrame", "second:OnLateFrame",
                          "third:OnLateFrame", "first:OnGUI", "second:OnGUI", "third:OnGUI", "first:OnPostRender",
                          "second:OnPostRender", "third:OnPostRender" }));
}

TEST_F(FrameOrderTest, DisabledAndInactiveComponentsGetNoFrameHooks)
{
    Engine::Time::SetFixedDeltaTime(10.0f);
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* disabled = object->AddComponent<HookRecorder>(hooks, "disabled", HookRecorder::FrameHooks::Record);
    disabled->SetEnabled(false);
    SceneObject* inactive = SceneObject::Create("B");
    inactive->AddComponent<HookRecorder>(hooks, "inactive", HookRecorder::FrameHooks::Record);
    inactive->SetActive(false);
    // Throws away the lines written while the objects were set up and switched off, so any line
    // found later comes from a frame.
    Take();
    RunFor(0.1f);
    EXPECT_TRUE(hooks->empty());
}

TEST_F(FrameOrderTest, ComponentsRemovedOrAddedDuringAWalkAreSkippedSafely)
{
    Engine::Time::SetFixedDeltaTime(10.0f);
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* first = object->AddComponent<HookRecorder>(hooks, "first", HookRecorder::FrameHooks::Record);
    HookRecorder* second = object->AddComponent<HookRecorder>(hooks, "second", HookRecorder::FrameHooks::Record);
    object->AddComponent<HookRecorder>(hooks, "third", HookRecorder::FrameHooks::Record);
    Tick();
    Take();
    // A handle instead of a pointer: it turns null once the component is destroyed, which also
    // keeps the hook from doing its work again in later frames.
    Engine::Handle<HookRecorder> secondHandle(second);
    auto hookLog = hooks;
    first->onHook = [secondHandle, object, hookLog](std::string_view hook) {
        if (hook == "OnFrame" && secondHandle) {
            // Ends the component that is next in the walk. Its OnDisable and OnDestroy come inside
            // the first one's OnFrame, it gets no OnFrame itself, and the walk still reaches the
            // third.
            Engine::DestroyImmediate(secondHandle.Get());
            // OnCreate and OnEnable run inside this call, but the newcomer gets no frame hook in
            // the current frame; the next Tick begins with its OnStart.
            object->AddComponent<HookRecorder>(hookLog, "fourth", HookRecorder::FrameHooks::Record);
        }
    };
    Tick();
    EXPECT_EQ(Take(), (Lines { "first:OnFrame", "second:OnDisable", "second:OnDestroy", "fourth:OnCreate", "fourth:OnEnable",
                          "third:OnFrame", "first:OnLateFrame", "third:OnLateFrame", "first:OnGUI", "third:OnGUI",
                          "first:OnPostRender", "third:OnPostRender" }));
    EXPECT_FALSE(secondHandle);
    Tick();
    EXPECT_EQ(Take().front(), "fourth:OnStart");
}

TEST_F(FrameOrderTest, EachHookWalksOnlyTheComponentsWhoseTypeOverridesIt)
{
    Engine::Time::SetFixedDeltaTime(10.0f);
    SceneObject* object = SceneObject::Create("A");
    auto* privateOverride = object->AddComponent<PrivateOverride>();
    auto* inherited = object->AddComponent<InheritsTheOverride>();
    auto* callsBase = object->AddComponent<CallsTheBaseToo>();
    object->AddComponent<CountsFrames>(); // overrides nothing
    // Three frames give a count of three, so the frame that starts a component already counts.
    RunFor(3 * kFrame);
    EXPECT_EQ(privateOverride->frames, 3);
    EXPECT_EQ(inherited->lateFrames, 3);
    EXPECT_EQ(callsBase->frames, 3);

    using Engine::FrameHook;
    using Engine::FrameLoop;
    // The lists keep creation order, and the plain CountsFrames is in neither of them.
    EXPECT_EQ(FrameLoop::HookList(FrameHook::Frame), (std::vector<Engine::Component*> { privateOverride, callsBase }));
    EXPECT_EQ(FrameLoop::HookList(FrameHook::LateFrame), (std::vector<Engine::Component*> { inherited }));
    EXPECT_TRUE(FrameLoop::HookList(FrameHook::PhysicsStep).empty());
    EXPECT_TRUE(FrameLoop::HookList(FrameHook::GUI).empty());
    EXPECT_TRUE(FrameLoop::HookList(FrameHook::PostRender).empty());
}

TEST_F(FrameOrderTest, ADestroyRequestInAFrameHookStopsTheHooksOfTheObjectsBelowAtOnce)
{
    Engine::Time::SetFixedDeltaTime(10.0f);
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::CreateChild("Child", root->GetTransform());
    SceneObject* grandchild = SceneObject::CreateChild("Grandchild", child->GetTransform());
    // Made before the grandchild's recorder, so its OnFrame comes first in the walk. Without the
    // Record argument its frame hooks reach onHook but leave no lines, and so the expected list
    // names only the grandchild.
    HookRecorder* trigger = SceneObject::Create("Trigger")->AddComponent<HookRecorder>(hooks, "trigger");
    grandchild->AddComponent<HookRecorder>(hooks, "grandchild", HookRecorder::FrameHooks::Record);
    Tick();
    Take();
    Engine::Handle<SceneObject> rootHandle(root);
    trigger->onHook = [rootHandle](std::string_view hook) {
        // The handle and the flag together limit this to one request, and nothing is touched once
        // the root is gone.
        if (hook == "OnFrame" && rootHandle && !rootHandle->IsDestroyRequested())
            Engine::Destroy(rootHandle.Get());
    };
    Tick();
    // The request was made two levels up, yet the grandchild gets no OnFrame even in the same
    // frame. Its object still exists until the end of the frame, when these two hooks run.
    EXPECT_EQ(Take(), (Lines { "grandchild:OnDisable", "grandchild:OnDestroy" }));
}

TEST_F(FrameOrderTest, TickRefusesAFrameTimeThatIsNotAFiniteNumberOfSecondsOrIsNegative)
{
    // One good frame first, so a refused one would show as a frame count other than 1 or a time
    // other than kFrame.
    Tick();
    // NaN compares false with everything, so a test for negative values alone would let it
    // through.
    const float refused[] = { std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), -0.01f };
    for (float dt : refused) {
        SCOPED_TRACE(dt);
        // Emptied in each round, so the expected count of 1 belongs to the current value.
        log.Clear();
        Tick(dt);
        EXPECT_EQ(Engine::Time::frameCount(), 1u);
        EXPECT_FLOAT_EQ(Engine::Time::time(), kFrame);
        EXPECT_EQ(log.Count("Engine::Tick: the frame time must be a finite number of seconds", Engine::LogLevel::Error), 1u);
    }
    Tick(0.0f); // a frame in which no time passes is fine
    EXPECT_EQ(Engine::Time::frameCount(), 2u);
    // An endless duration or a step that is not a number must return without a frame instead of
    // looping; the count stays at 2.
    RunFor(std::numeric_limits<float>::infinity());
    RunFor(1.0f, std::nanf(""));
    EXPECT_FALSE(RunUntil([] { return false; }, 1.0f, std::nanf("")));
    EXPECT_EQ(Engine::Time::frameCount(), 2u);
}

TEST_F(FrameOrderTest, PhysicsStepsFollowScaledTimeInFixedSteps)
{
    Engine::Time::SetFixedDeltaTime(0.02f);
    SceneObject* object = SceneObject::Create("A");
    // The hook shares ownership of the counter, so it stays valid for as long as the component
    // keeps the hook.
    auto steps = std::make_shared<int>(0);
    object->AddComponent<HookRecorder>(hooks, "A", HookRecorder::FrameHooks::Record)->onHook = [steps](std::string_view hook) {
        if (hook == "OnPhysicsStep")
            ++*steps;
    };
    Tick(0.02f); // starts it
    *steps = 0;
    Tick(0.05f);
    EXPECT_EQ(*steps, 2); // 0.01 left over
    // The 0.01 left from the last frame and this 0.01 make one full step of 0.02.
    Tick(0.01f);
    EXPECT_EQ(*steps, 3);
    // At scale 0 the half second adds nothing to the physics time, so no step falls due.
    Engine::Time::SetTimeScale(0.0f);
    Tick(0.5f);
    EXPECT_EQ(*steps, 3);
    Engine::Time::SetTimeScale(1.0f);
    // One second would be 50 steps of 0.02.
    Tick(1.0f); // far behind: at most MaxPhysicsStepsPerFrame, the rest dropped
    EXPECT_EQ(*steps, 3 + Engine::MaxPhysicsStepsPerFrame);
    // Exactly one more step: had the backlog been kept, this short frame would run many steps
    // again.
    Tick(0.02f);
    EXPECT_EQ(*steps, 4 + Engine::MaxPhysicsStepsPerFrame);
}

TEST_F(FrameOrderTest, AnimatorsAdvanceInRegistrationOrderAndMayUnregisterWhileAdvancing)
{
    RecordingAnimator second { hooks, "Second" };
    Engine::RegisterAnimator(&animator);
    Engine::RegisterAnimator(&second);
    // A second entry for the same animator would show as two Advance lines in a frame.
    Engine::RegisterAnimator(&animator); // ignored
    // Unregistered while the walk stands just before it, the second animator is skipped in this
    // same frame. It is a local object and TearDown withdraws only the member, so it must be off
    // the list before the test ends.
    animator.onAdvance = [&second] { Engine::UnregisterAnimator(&second); };
    Tick();
    EXPECT_EQ(Take(), (Lines { "Animator:Advance" }));
    Tick();
    EXPECT_EQ(Take(), (Lines { "Animator:Advance" }));
}

TEST_F(FrameOrderTest, AThrowingAnimatorIsLoggedAndTheFrameGoesOn)
{
    Engine::RegisterAnimator(&animator);
    animator.onAdvance = [] { throw std::runtime_error("stuck"); };
    Tick();
    EXPECT_EQ(log.Count("Frame animator: runtime_error: stuck", Engine::LogLevel::Exception), 1u);
    // A second log line shows that an animator that threw stays registered and is called again.
    Tick();
    EXPECT_EQ(log.Count("Frame animator: runtime_error: stuck", Engine::LogLevel::Exception), 2u);
}

TEST_F(FrameOrderTest, TickFromInsideAFrameIsRefused)
{
    SceneObject* object = SceneObject::Create("A");
    // Starts as Idle, so reading Frame afterwards also proves that the hook ran.
    auto phase = std::make_shared<Engine::FramePhase>(Engine::FramePhase::Idle);
    object->AddComponent<HookRecorder>(hooks, "A", HookRecorder::FrameHooks::Record)->onHook = [phase](std::string_view hook) {
        if (hook == "OnFrame") {
            *phase = Engine::CurrentPhase();
            // The inner call logs an error and returns; the outer frame goes on to its end, so one
            // frame is counted.
            Engine::Tick(0.1f);
        }
    };
    Tick();
    EXPECT_EQ(*phase, Engine::FramePhase::Frame);
    EXPECT_EQ(Engine::CurrentPhase(), Engine::FramePhase::Idle);
    EXPECT_EQ(log.Count("Engine::Tick: a frame is already running", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(Engine::Time::frameCount(), 1u);
}

TEST_F(FrameOrderTest, TickAndResetFromAnApplicationEventHookAreRefused)
{
    // Three components, each trying both calls in the pause hook and in the quit hook, give 3 x 2
    // = 6 refusals of either kind. No frame has run yet, so the hooks also reach components that
    // have not been started.
    for (int i = 0; i < 3; ++i) {
        SceneObject::Create("Object " + std::to_string(i))->AddComponent<HookRecorder>(hooks, "H")->onHook = [](std::string_view hook) {
            if (hook == "OnApplicationPause(true)" || hook == "OnQuit") {
                Engine::Tick(0.1f);
                Engine::Reset();
            }
        };
    }
    Engine::ApplicationPause(true);
    Engine::Quit();
    EXPECT_EQ(Engine::Time::frameCount(), 0u);
    EXPECT_EQ(log.Count("a frame cannot be started from an application pause, focus or quit hook", Engine::LogLevel::Error), 6u);
    EXPECT_EQ(log.Count("cannot reset from an application pause, focus or quit hook", Engine::LogLevel::Error), 6u);
    EXPECT_EQ(Engine::FindObjectsOfType<HookRecorder>().size(), 3u) << "nothing was reset under the walk";
    // Outside the hooks both work again.
    Tick();
    EXPECT_EQ(Engine::Time::frameCount(), 1u);
}

TEST_F(FrameOrderTest, AThrowingFrameRendererIsLoggedAndResetRemovesIt)
{
    RecordingRenderer renderer { hooks };
    renderer.onRender = [] { throw std::runtime_error("no picture"); };
    Engine::SetFrameRenderer(&renderer);
    SceneObject::Create("A")->AddComponent<HookRecorder>(hooks, "A");
    Tick();
    Tick();
    // One line for each of the two frames: a renderer that threw is kept and called again.
    EXPECT_EQ(log.Count("Frame renderer: runtime_error: no picture", Engine::LogLevel::Exception), 2u);
    EXPECT_EQ(Engine::Time::frameCount(), 2u) << "the frames went on";
    Engine::Reset();
    EXPECT_EQ(Engine::FrameRenderer(), nullptr);
    // Removes the lines from before the reset, so a renderer line found below could only come from
    // the new frame.
    hooks->clear();
    Tick();
    EXPECT_TRUE(std::find(hooks->begin(), hooks->end(), "Renderer:RenderFrame") == hooks->end());
}

TEST_F(FrameOrderTest, RunForAndRunUntilCountFrames)
{
    // One second of kFrame steps is 60 frames.
    RunFor(1.0f);
    EXPECT_EQ(Engine::Time::frameCount(), 60u);
    // Stops as soon as the condition holds, ten frames later, although the limit would allow 60.
    EXPECT_TRUE(RunUntil([] { return Engine::Time::frameCount() >= 70; }, 1.0f));
    EXPECT_EQ(Engine::Time::frameCount(), 70u);
    // The condition never holds, so the whole half second runs: 30 frames, 70 + 30 = 100, and the
    // result is false.
    EXPECT_FALSE(RunUntil([] { return false; }, 0.5f));
    EXPECT_EQ(Engine::Time::frameCount(), 100u);
}

} // namespace
