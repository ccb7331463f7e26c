// The finger tutorial: a chain of steps on one pooled finger, its passes, hiding, showing,
// pausing, advancing and stopping, and how its finger goes back to the pool and is taken again.
#include "core/services/StartupHooks.h"
#include "platform/engine/Objects.h"
#include "platform/tween/Library.h"
#include "shell/ShellRegistration.h"
#include "shell/tutorials/FingerTutorial.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/Point.h"
#include "shell/tutorials/Shake.h"
#include "shell/tutorials/Tap.h"
#include "tests/shell/tutorials/FingerTestFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace QEV_Tutorials;
using Engine::Vector3;
using Callback = FingerTutorial::Callback;

// Runs chains of steps through FingerTutorial and reads the outcome from the finger, its clip, the
// active tweens and the pool. A tutorial has a finger from its construction, gives it back on
// completion, Stop or destruction, and claims one again when it is next played, shown or advanced.
// The pool and the clip lengths are static and filled by FingerManager::Init, which the fixture
// runs first. Each kind of step has a place of its own, so a position tells which step is showing.
constexpr Vector3 TapPlace { 1.0f, 0.0f, 0.0f };
constexpr Vector3 PointPlace { 0.0f, 3.0f, 0.0f };
constexpr Vector3 ShakePlace { -2.0f, 0.0f, 0.0f };

// A positive count ends the step after that many loops; -1 keeps it going until the tutorial is
// advanced, hidden or stopped.
std::shared_ptr<Tap> MakeTap(int loops)
{
    auto tap = std::make_shared<Tap>(TapPlace, false);
    tap->SetLoops(loops);
    return tap;
}
// The 30 degrees come back as the finger's z rotation while this step plays.
std::shared_ptr<Point> MakePoint(int loops)
{
    auto point = std::make_shared<Point>(PointPlace, Directions::Right, 30.0f);
    point->SetLoops(loops);
    return point;
}
std::shared_ptr<Shake> MakeShake(int loops)
{
    auto shake = std::make_shared<Shake>(ShakePlace);
    shake->SetLoops(loops);
    return shake;
}

class FingerTutorialTest : public FingerTest { };

TEST_F(FingerTutorialTest, AStepLoopsItsCountThenTheFingerHidesAndReappearsAtTheNextStep)
{
    auto tap = MakeTap(3);
    auto point = MakePoint(1);
    int tapLoops = 0;
    bool tapDone = false;
    int completes = 0;
    // The first callback runs at the end of every loop, the second once, when the whole step is
    // done.
    tap->OnStepComplete(Tap::Callback([&] { ++tapLoops; })).OnComplete(Tap::Callback([&] { tapDone = true; }));
    FingerTutorial tutorial({ tap, point });
    tutorial.OnComplete(Callback([&] { ++completes; }));
    Finger* finger = tutorial.GetFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_FALSE(Shown(finger)) << "nothing shows before Play";

    tutorial.Play();
    EXPECT_TRUE(tutorial.IsPlaying());
    // Stops just short of the third loop's end. With a clip of 0.8 s that is 2.3 s: loops have
    // ended at 0.8 and 1.6, and the third would end at 2.4.
    RunFor(3 * FingerUtils::TAP_ANIM_LENGTH - 0.1f);
    EXPECT_EQ(tapLoops, 2);
    EXPECT_TRUE(Shown(finger));
    EXPECT_EQ(Clip(finger), "Tap");
    EXPECT_EQ(finger->GetTransform()->position(), TapPlace);

    // Returns in the frame in which the step completes, the only moment at which the gap between
    // the steps can be seen; one Tick later the next step is showing.
    ASSERT_TRUE(RunUntil([&] { return tapDone; }));
    EXPECT_EQ(tapLoops, 3);
    EXPECT_FALSE(Shown(finger)) << "hidden between the steps";
    Tick();
    EXPECT_TRUE(Shown(finger));
    EXPECT_EQ(Clip(finger), "Point_Right");
    EXPECT_EQ(finger->GetTransform()->position(), PointPlace);
    EXPECT_FLOAT_EQ(finger->GetTransform()->eulerAngles().z, 30.0f);
    EXPECT_TRUE(tutorial.IsPlaying());

    RunFor(FingerUtils::POINT_ANIM_LENGTH + 0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_TRUE(finger->isAvaliable()) << "back in the pool";
    EXPECT_FALSE(Shown(finger));
    // Runs well past the end, to show that completion is not reported a second time.
    RunFor(2.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(FingerTutorialTest, SetLoopsCountsPassesAndEachPassStartsEveryStepOnce)
{
    struct Case {
        int loops;
        int passes;
    };
    // Zero and negative counts run a single pass. A negative count is therefore not endless here,
    // unlike the -1 given to a step.
    const Case cases[] { { 1, 1 }, { 2, 2 }, { 5, 5 }, { 0, 1 }, { -3, 1 } };
    const float pass = FingerUtils::TAP_ANIM_LENGTH + FingerUtils::SHAKE_ANIM_LENGTH;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        auto tap = MakeTap(1);
        auto shake = MakeShake(1);
        int tapStarts = 0;
        int shakeStarts = 0;
        int completes = 0;
        tap->OnStart(Tap::Callback([&] { ++tapStarts; }));
        shake->OnStart(Shake::Callback([&] { ++shakeStarts; }));
        FingerTutorial tutorial({ tap, shake });
        tutorial.SetLoops(c.loops).OnComplete(Callback([&] { ++completes; }));
        tutorial.Play();
        // The extra half second covers the frames spent on changing steps, which the sum of the
        // clip lengths leaves out. It also gives an unwanted further pass time to start and be
        // counted.
        RunFor(c.passes * pass + 0.5f);
        EXPECT_EQ(tapStarts, c.passes);
        EXPECT_EQ(shakeStarts, c.passes);
        EXPECT_EQ(completes, 1);

        // Played again after it completed: one more pass.
        tutorial.Play();
        RunFor(pass + 0.5f);
        // After 5 passes the count goes to 6, not 10: the number set earlier does not apply to a
        // replay.
        EXPECT_EQ(tapStarts, c.passes + 1);
        EXPECT_EQ(completes, 2);
    }
}

TEST_F(FingerTutorialTest, NextStepAdvancesThroughEndlessStepsAndCompletesThePass)
{
    // None of these steps ends by itself, so every change of clip below has to come from NextStep.
    FingerTutorial tutorial({ MakeTap(-1), MakePoint(-1), MakeShake(-1) });
    int completes = 0;
    tutorial.OnComplete(Callback([&] { ++completes; }));
    Finger* finger = tutorial.GetFinger();
    tutorial.Play();
    // Several tap lengths pass, and the first step must still be playing.
    RunFor(3.0f);
    EXPECT_EQ(Clip(finger), "Tap");

    tutorial.NextStep();
    Tick();
    EXPECT_EQ(Clip(finger), "Point_Right");
    tutorial.NextStep();
    Tick();
    EXPECT_EQ(Clip(finger), "Shake");
    EXPECT_TRUE(Shown(finger));
    EXPECT_EQ(finger->GetTransform()->position(), ShakePlace);
    EXPECT_EQ(completes, 0);

    // Advancing from the last step completes the pass inside the call: the callback has run and
    // the finger is free before another frame.
    tutorial.NextStep();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(finger->isAvaliable());
    EXPECT_FALSE(Shown(finger));
    RunFor(1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(FingerTutorialTest, HideKeepsOneHideTweenAndTheUpdateCallbackAndShowReplaysTheStep)
{
    FingerTutorial tutorial({ MakeTap(-1), MakePoint(-1) });
    int updates = 0;
    tutorial.OnUpdate(Callback([&] { ++updates; }));
    Finger* finger = tutorial.GetFinger();
    tutorial.Play();
    // Moves on to the second step, so that Show replaying the current step can be told from a
    // restart at the first.
    tutorial.NextStep();
    RunFor(0.5f);
    ASSERT_EQ(Clip(finger), "Point_Right");

    tutorial.Hide();
    // The second call must not add another hide tween, which would raise the count below to 2 and
    // run the update callback twice a frame.
    tutorial.Hide();
    EXPECT_FALSE(Shown(finger));
    EXPECT_FALSE(tutorial.IsPlaying());
    // The count covers the whole tween library, so 1 also means that the step's own tween is gone.
    EXPECT_EQ(Tween::Library::TotalActive(), 1) << "only the hide tween";
    updates = 0;
    RunFor(0.5f);
    // Half a second at 60 frames a second is 30 frames, with one call in each.
    EXPECT_EQ(updates, 30) << "the hide tween keeps the update callback running";

    tutorial.Show();
    EXPECT_TRUE(Shown(finger));
    EXPECT_TRUE(tutorial.IsPlaying());
    // Show has to end the hide tween; if both lived on, the update count below would be 60 and not
    // 30.
    EXPECT_EQ(Tween::Library::TotalActive(), 1) << "only the step's tween";
    EXPECT_EQ(Clip(finger), "Point_Right") << "the current step again";
    EXPECT_FLOAT_EQ(finger->skeleton->animationState().GetCurrent(0)->trackTime(), 0.0f) << "from its start";
    updates = 0;
    RunFor(0.5f);
    EXPECT_EQ(updates, 30);
}

TEST_F(FingerTutorialTest, PauseFreezesTheFingerAndShowOrPlayBringsItBack)
{
    struct Case {
        const char* name;
        std::function<void(FingerTutorial&)> resume;
    };
    const Case cases[] {
        { "show", [](FingerTutorial& tutorial) { tutorial.Show(); } },
        { "play", [](FingerTutorial& tutorial) { tutorial.Play(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FingerTutorial tutorial(MakeShake(-1));
        Finger* finger = tutorial.GetFinger();
        tutorial.Play();
        RunFor(0.3f);
        tutorial.Pause();
        EXPECT_FALSE(tutorial.IsPlaying());
        // Pausing sets the clip's speed to zero as well as stopping the tutorial; without that the
        // hand would go on moving. Either way of resuming has to put the speed back to 1.
        EXPECT_EQ(ClipSpeed(finger), 0.0f);
        const float frozenAt = finger->skeleton->animationState().GetCurrent(0)->trackTime();
        RunFor(0.3f);
        EXPECT_FLOAT_EQ(finger->skeleton->animationState().GetCurrent(0)->trackTime(), frozenAt);

        c.resume(tutorial);
        EXPECT_TRUE(tutorial.IsPlaying());
        EXPECT_TRUE(Shown(finger));
        EXPECT_EQ(ClipSpeed(finger), 1.0f);
        RunFor(0.3f);
        EXPECT_GT(finger->skeleton->animationState().GetCurrent(0)->trackTime(), 0.2f) << "the clip plays again";
        // Gives the finger back before the next case builds its own tutorial.
        tutorial.Stop();
    }
}

TEST_F(FingerTutorialTest, FromTheSecondStepOnTheUpdateCallbackRunsOncePerFrame)
{
    auto point = MakePoint(-1);
    // The delay puts a stretch without a running clip between the steps, in which the update
    // callback must go on all the same.
    point->SetDelay(0.2f);
    FingerTutorial tutorial({ MakeTap(1), point, MakeShake(-1) });
    int updates = 0;
    tutorial.OnUpdate(Callback([&] { ++updates; }));
    tutorial.Play();
    // With a tap of 0.8 s this is 2.5 s: the whole first step, the delay, and 1.5 s of the second
    // step.
    const float span = FingerUtils::TAP_ANIM_LENGTH + 0.2f + 1.5f;
    for (float t = 0.0f; t < span; t += kFrame) {
        const int before = updates;
        Tick();
        // Checked frame by frame, because a total could hide a frame with no call next to one with
        // two, such as at the change of steps.
        ASSERT_EQ(updates - before, 1) << "at " << t << " s";
    }
    EXPECT_EQ(Clip(tutorial.GetFinger()), "Point_Right");
    tutorial.NextStep();
    for (int frame = 0; frame < 30; ++frame) {
        const int before = updates;
        Tick();
        ASSERT_EQ(updates - before, 1) << "frame " << frame << " of the third step";
    }
}

TEST_F(FingerTutorialTest, APlayAfterStopOrCompletionTakesAFingerThatNoOtherTutorialHolds)
{
    struct Case {
        const char* name;
        std::function<void(FingerTutorial&)> end;
        std::function<void(FingerTutorial&)> again;
        const char* clipAgain;
    };
    const Case cases[] {
        { "stopped, played", [](FingerTutorial& t) { t.Stop(); }, [](FingerTutorial& t) { t.Play(); }, "Tap" },
        { "stopped, shown", [](FingerTutorial& t) { t.Stop(); }, [](FingerTutorial& t) { t.Show(); }, "Tap" },
        { "stopped, advanced", [](FingerTutorial& t) { t.Stop(); }, [](FingerTutorial& t) { t.NextStep(); }, "Point_Right" },
        { "completed, played", [](FingerTutorial& t) { t.SetLoops(1); t.NextStep(); t.NextStep(); },
            [](FingerTutorial& t) { t.Play(); }, "Tap" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FingerTutorial first({ MakeTap(-1), MakePoint(-1) });
        first.Play();
        RunFor(0.2f);
        c.end(first);
        // GetFinger still returns the old finger after the end, although the tutorial no longer
        // holds it.
        Finger* released = first.GetFinger();
        EXPECT_TRUE(released->isAvaliable());

        FingerTutorial second(MakeShake(-1));
        EXPECT_EQ(second.GetFinger(), released) << "the pool hands the free finger out again";
        // Both tutorials now point to the same finger, but only the second one owns it. The first
        // must notice this when it starts again and take another.
        second.Play();
        c.again(first);
        RunFor(0.2f);
        EXPECT_NE(first.GetFinger(), second.GetFinger());
        EXPECT_FALSE(first.GetFinger()->isAvaliable());
        EXPECT_EQ(Clip(second.GetFinger()), "Shake") << "the other tutorial's finger is left alone";
        // Stop goes back to the first step: Play and Show start at "Tap", while NextStep moves on
        // from there to "Point_Right".
        EXPECT_EQ(Clip(first.GetFinger()), c.clipAgain);
        EXPECT_TRUE(Shown(first.GetFinger()));
        // Both fingers go back to the pool, so the next case starts with none held.
        first.Stop();
        second.Stop();
    }
}

TEST_F(FingerTutorialTest, AStoppedTutorialTakesItsOwnFingerBackWhenNoOneElseTookIt)
{
    FingerTutorial tutorial(MakeTap(-1));
    Finger* finger = tutorial.GetFinger();
    tutorial.Play();
    RunFor(0.2f);
    tutorial.Stop();
    EXPECT_TRUE(finger->isAvaliable());
    EXPECT_FALSE(Shown(finger));
    tutorial.Play();
    EXPECT_EQ(tutorial.GetFinger(), finger);
    EXPECT_FALSE(finger->isAvaliable());

    // A finger destroyed with its scene is replaced by a new one.
    Engine::DestroyImmediate(finger->GetSceneObject());
    // The tutorial was still playing when its finger was destroyed, so Play has to replace it
    // without a Stop first. The local pointer is dangling from here on and must not be read.
    tutorial.Play();
    RunFor(0.2f);
    ASSERT_NE(tutorial.GetFinger(), nullptr);
    EXPECT_TRUE(Shown(tutorial.GetFinger()));
    EXPECT_EQ(Clip(tutorial.GetFinger()), "Tap");
}

TEST_F(FingerTutorialTest, ThePoolDropsDestroyedFingersAndHandsOutTheFreeOne)
{
    Finger* gone1 = FingerManager::CreateNewFinger();
    Finger* gone2 = FingerManager::CreateNewFinger();
    Finger* free = FingerManager::CreateNewFinger();
    ASSERT_TRUE(gone1 && gone2 && free);
    EXPECT_FALSE(free->isAvaliable()) << "a new finger is handed out occupied";
    EXPECT_FALSE(Shown(free));
    // Only this finger is free; the other two stay occupied until they are destroyed.
    free->Release();
    Engine::DestroyImmediate(gone1->GetSceneObject());
    Engine::Destroy(gone2->GetSceneObject()); // dying until the end of the frame
    // Taken as a baseline, because Init and the three fingers above have already built copies. No
    // frame has run since Destroy, so the second finger is still dying when the pool is asked.
    const int builds = templateBuilds;

    EXPECT_EQ(FingerManager::GetAvaliableFinger(), free);
    EXPECT_EQ(templateBuilds, builds) << "no new finger";
    // Asking for a finger also cleans the pool: the destroyed and the dying entries are both gone.
    EXPECT_EQ(FingerManager::Pool().size(), 1u);
    EXPECT_FALSE(free->isAvaliable());

    Finger* made = FingerManager::GetAvaliableFinger();
    EXPECT_NE(made, free) << "none free: a new one";
    EXPECT_EQ(templateBuilds, builds + 1);
}

TEST_F(FingerTutorialTest, KillAllStopsTheAddedTutorialsThatStillExist)
{
    auto kept = std::make_shared<FingerTutorial>(MakeTap(-1));
    auto gone = std::make_shared<FingerTutorial>(MakeShake(-1));
    FingerManager::Add(kept);
    FingerManager::Add(gone);
    kept->Play();
    gone->Play();
    RunFor(0.2f);
    // Drops the test's only reference while the manager still has the tutorial on its list. Adding
    // a tutorial must not keep it alive, and KillAll has to pass over the one that is gone.
    gone.reset();
    FingerManager::KillAll();
    EXPECT_FALSE(kept->IsPlaying());
    EXPECT_TRUE(kept->GetFinger()->isAvaliable());
    EXPECT_FALSE(Shown(kept->GetFinger()));
}

TEST_F(FingerTutorialTest, AnEmptyOrNullStepListIsRefusedAndAStepOutlivingItsTutorialIsSafe)
{
    EXPECT_THROW(FingerTutorial(std::vector<FingerTutorial::Step> {}), std::invalid_argument);
    // The null is in second place, so looking only at the first step would not be enough.
    EXPECT_THROW(FingerTutorial(std::vector<FingerTutorial::Step> { MakeTap(1), nullptr }), std::invalid_argument);

    auto tap = MakeTap(1);
    Finger* finger = nullptr;
    {
        FingerTutorial tutorial({ tap, MakeShake(1) });
        finger = tutorial.GetFinger();
        tutorial.Play();
        RunFor(0.2f);
    }
    // The tutorial went out of scope 0.2 s into its tap, so the finger was released in the middle
    // of a step.
    EXPECT_TRUE(finger->isAvaliable()) << "a destroyed tutorial hands its finger back";
    // The step is shared and outlives the tutorial. It is given the finger by hand and played
    // alone; a callback still bound to the destroyed tutorial would be called when it completes.
    tap->SetFinger(finger);
    tap->Play();
    RunFor(FingerUtils::TAP_ANIM_LENGTH + 0.2f); // completes without calling the tutorial
    EXPECT_FALSE(tap->tween().IsActive());
}

TEST_F(FingerTutorialTest, InitLoadsOnceAndBothStartUpHooksRunUngated)
{
    EXPECT_TRUE(FingerManager::IsInited());
    EXPECT_EQ(templateBuilds, 1) << "Init reads the skeleton of one copy";
    EXPECT_FLOAT_EQ(FingerUtils::TAP_ANIM_LENGTH, 0.8f);
    // Zero serves as a marker: an Init that read the skeleton again would put 0.8 back.
    FingerUtils::TAP_ANIM_LENGTH = 0.0f;
    FingerManager::Init();
    EXPECT_EQ(templateBuilds, 1);
    EXPECT_EQ(FingerUtils::TAP_ANIM_LENGTH, 0.0f) << "a second Init returns at once";

    // Start-up switched off by the settings record: these hooks run all the same.
    const std::filesystem::path resources = TempDir() / "resources";
    std::filesystem::create_directories(resources);
    std::ofstream(resources / "ProjectSettings.json") << R"({ "static_awake_initialization": false })";
    // The root has to point to the new settings before the shell is registered and the wave runs,
    // or the switched-off start-up would not be in force.
    Engine::Resources::SetRoot(resources.string());
    // Puts the manager back to its state before Init, so that the start-up hook has to do the
    // loading again.
    FingerManager::ResetStatics();
    QEV::RegisterShell();
    const std::vector<std::string> names = QEV::StartupHooks::Names(QEV::StartupWave::BeforeScene);
    EXPECT_NE(std::find(names.begin(), names.end(), "FingerManager::Init"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "FingerTutorialInit::Init"), names.end());
    // RunWave returns how many hooks it ran; equality with the number of names means that none was
    // held back.
    EXPECT_EQ(QEV::StartupHooks::RunWave(QEV::StartupWave::BeforeScene), static_cast<int>(names.size()));
    EXPECT_TRUE(FingerManager::IsInited());
    // One build more than before, although two hooks ran. The length going from the marker back to
    // 0.8 shows that the skeleton was really read.
    EXPECT_EQ(templateBuilds, 2);
    EXPECT_FLOAT_EQ(FingerUtils::TAP_ANIM_LENGTH, 0.8f);
}

TEST_F(FingerTutorialTest, ASteadyFrameOfALoopingStepOrOfAHiddenTutorialAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "no allocation counter in this build";
    auto follow = Engine::SceneObject::Create("Target");
    auto tap = MakeTap(-1);
    // The tap has a parent, so the measured frames include following a target.
    tap->SetParent(follow->GetTransform());
    FingerTutorial tutorial({ tap, MakeShake(-1) });
    int updates = 0;
    tutorial.OnUpdate(Callback([&] { ++updates; }));
    tutorial.Play();
    // Lets the allocations made at the start of a step happen before counting. The two counted
    // frames lie within the first 0.8 s loop, so no loop end falls among them.
    RunFor(0.3f);
    TestSupport::AllocationCounter::Start();
    Tick();
    Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);

    tutorial.Hide();
    // Hide and the first hidden frame stay outside the count, which covers only the steady frames
    // after them.
    Tick();
    TestSupport::AllocationCounter::Start();
    Tick();
    Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    // Shows that the update callback did run, so the zero counts do not come from a tutorial that
    // was doing nothing.
    EXPECT_GT(updates, 0);
}

} // namespace
