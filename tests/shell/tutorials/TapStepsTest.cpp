// The gesture steps that play one finger clip per loop of their tween: where each puts the finger,
// how it turns it, when it shows it, which clip it plays, and in which time base it runs.
#include "platform/engine/Time.h"
#include "shell/tutorials/DoubleTap.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/Point.h"
#include "shell/tutorials/Shake.h"
#include "shell/tutorials/Tap.h"
#include "shell/tutorials/TapNHold.h"
#include "tests/shell/tutorials/FingerTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QEV_Tutorials;
using StepPtr = std::shared_ptr<ITutorialPrimitive>;
using Engine::Vector3;

// Plays gesture steps against a real finger and reads back what the finger shows as the clock
// moves on. A test builds a step, StartStep gives it a finger from the FingerManager and plays it,
// RunFor advances the frames, and the checks read the finger's visibility, clip and transform.
// Where several steps are tried in a row, each is killed and its finger released before the next
// one starts, so no tween keeps driving a finger that has gone back to the manager. Place lies off
// the origin, so a finger that was not moved fails the position check.
constexpr Vector3 Place { 1.0f, 2.0f, 0.0f };

class TapStepsTest : public FingerTest {
protected:
    // The finger is set before Play, so that the tween has one to place and show from its first
    // frame. It is returned because the tests read its state and, in the case loops, release it
    // themselves.
    Finger* StartStep(const StepPtr& step)
    {
        Finger* finger = FingerManager::GetAvaliableFinger();
        step->SetFinger(finger);
        step->Play();
        return finger;
    }
};

TEST_F(TapStepsTest, EachStepPlacesTurnsShowsAndAnimatesTheFinger)
{
    struct Check {
        // Must rise from one check to the next within a case, because the loop runs the clock by
        // the difference to the previous check.
        float time; // seconds since Play
        bool shown;
        const char* clip;
    };
    struct Case {
        const char* name;
        // A factory and not a finished step, so that each step is constructed inside the loop,
        // just before it is played.
        std::function<StepPtr()> make;
        // Expected turn about z in degrees; the taps and the shake expect 0, the points the angle
        // given to their constructor.
        float angle;
        std::vector<Check> checks;
    };
    // Every step waits 0.25 s, then loops without end. Tap_Down lasts 1/3 s; a hold loop 1.5 s.
    const std::vector<Case> cases {
        { "tap", [] { return std::make_shared<Tap>(Place, false); }, 0.0f,
            { { 0.1f, false, "Tap" }, { 0.5f, true, "Tap" }, { 2.0f, true, "Tap" } } },
        { "tap scaling", [] { return std::make_shared<Tap>(Place, true); }, 0.0f,
            { { 0.1f, false, "Tap_Scaling" }, { 0.5f, true, "Tap_Scaling" } } },
        { "double tap", [] { return std::make_shared<DoubleTap>(Place, false); }, 0.0f,
            { { 0.1f, false, "Double_Tap" }, { 0.5f, true, "Double_Tap" }, { 2.0f, true, "Double_Tap" } } },
        { "tap and hold", [] { return std::make_shared<TapNHold>(Place, 1.5f); }, 0.0f,
            { { 0.1f, false, "Tap_Down" }, { 0.5f, true, "Tap_Down" }, { 1.0f, true, "Tap_Down_Idle" },
                { 1.9f, true, "Tap_Down" }, { 2.4f, true, "Tap_Down_Idle" } } },
        { "point up", [] { return std::make_shared<Point>(Place, Directions::Up, 0.0f); }, 0.0f,
            { { 0.1f, false, "Point_Up" }, { 0.5f, true, "Point_Up" } } },
        { "point down", [] { return std::make_shared<Point>(Place, Directions::Down, 90.0f); }, 90.0f,
            { { 0.5f, true, "Point_Down" } } },
        { "point left", [] { return std::make_shared<Point>(Place, Directions::Left, 45.0f); }, 45.0f,
            { { 0.1f, false, "Point_Left" }, { 0.5f, true, "Point_Left" }, { 2.0f, true, "Point_Left" } } },
        { "point right", [] { return std::make_shared<Point>(Place, Directions::Right, 180.0f); }, 180.0f,
            { { 0.5f, true, "Point_Right" } } },
        { "shake", [] { return std::make_shared<Shake>(Place); }, 0.0f,
            { { 0.1f, false, "Shake" }, { 0.5f, true, "Shake" }, { 2.0f, true, "Shake" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepPtr step = c.make();
        // The steps are held through their interface here, so the settings go through the
        // underscored setters; the chainable ones in the later tests are called on the concrete
        // types.
        step->_SetDelay(0.25f);
        step->_SetLoops(-1, Tween::LoopType::Restart);
        Finger* finger = StartStep(step);
        // An assertion that ends the test, since the checks below dereference the finger.
        ASSERT_NE(finger, nullptr);
        float now = 0.0f;
        for (const Check& check : c.checks) {
            SCOPED_TRACE(check.time);
            // Advances by the gap only: the checks at 0.1, 0.5 and 2.0 s run the clock for 0.1,
            // 0.4 and 1.5 s.
            RunFor(check.time - now);
            now = check.time;
            // At 0.1 s the delay of 0.25 s is not over, so the finger is still hidden, although
            // its clip, place and turn are already expected to be set.
            EXPECT_EQ(Shown(finger), check.shown);
            // The hold's 1.5 s include the press: Tap_Down runs from 0.25 to about 0.58 s, the
            // idle clip until 1.75 s, then the next loop presses until about 2.08 s. So 1.9 s
            // finds Tap_Down and 2.4 s the idle clip again.
            EXPECT_EQ(Clip(finger), check.clip);
            EXPECT_EQ(finger->GetTransform()->position(), Place);
            EXPECT_FLOAT_EQ(finger->GetTransform()->eulerAngles().z, c.angle);
            // Holds for the scaling tap too: its growth belongs to the clip and must not show in
            // the finger's own scale.
            EXPECT_EQ(finger->GetTransform()->localScale(), Vector3::One());
        }
        // The tween loops without end, so it has to be stopped before the finger is given back.
        step->Kill();
        finger->Release();
        // A point leaves its turn on the finger. Without this reset the shake, which expects 0,
        // could get a finger still turned by the 180 degrees of the case before it.
        finger->SetEulerAngle({});
    }
}

TEST_F(TapStepsTest, TapsAndPointsRunInScaledTimeWhileAHoldFollowsItsSetting)
{
    struct Case {
        const char* name;
        std::function<StepPtr()> make;
        bool runsAtTimeScaleZero;
    };
    const Case cases[] {
        { "tap", [] { return std::make_shared<Tap>(Place, false); }, false },
        { "double tap", [] { return std::make_shared<DoubleTap>(Place, false); }, false },
        { "point", [] { return std::make_shared<Point>(Place, Directions::Up, 0.0f); }, false },
        { "shake", [] { return std::make_shared<Shake>(Place); }, false },
        { "tap and hold", [] { return std::make_shared<TapNHold>(Place, 1.0f); }, true },
    };
    Engine::Time::SetTimeScale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepPtr step = c.make();
        // Every case asks for unscaled time; the expected values say that the hold alone obeys and
        // the others stay in scaled time.
        step->_SetUpdate(true);
        step->_SetDelay(0.1f);
        Finger* finger = StartStep(step);
        // Long enough for a step in unscaled time to pass its 0.1 s delay, while one in scaled
        // time makes no progress through it.
        RunFor(0.3f);
        // The finger appears when the tween starts, after its delay.
        EXPECT_EQ(Shown(finger), c.runsAtTimeScaleZero);
        step->Kill();
        finger->Release();
    }
}

TEST_F(TapStepsTest, AHoldWithANegativeDurationHoldsForAThousandSecondsAndPressesAgainEachLoop)
{
    auto hold = std::make_shared<TapNHold>(Place, -1.0f);
    int loops = 0;
    // Two loops, so that the end of the first is followed by a new press and not by completion.
    hold->SetLoops(2).OnStepComplete(TapNHold::Callback([&] { ++loops; }));
    Finger* finger = StartStep(hold);
    // Frames of half a second keep this to 1998 frames, and the length is exact in binary, so no
    // rounding error builds up before the 1000 s mark.
    RunFor(999.0f, 0.5f);
    EXPECT_EQ(loops, 0);
    EXPECT_EQ(Clip(finger), "Tap_Down_Idle");
    // Ends at 1000.25 s, a quarter of a second into the second loop and so still within the press
    // of 1/3 s.
    RunFor(1.25f, 0.25f);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(Clip(finger), "Tap_Down") << "pressed again when the loop ended";
}

TEST_F(TapStepsTest, KillStopsTheStepWithoutCompletionAndCompleteRunsTheCompletionOnce)
{
    auto point = std::make_shared<Point>(Place, Directions::Left, 45.0f);
    int completes = 0;
    // With endless loops the tween does not complete by itself, so a counted completion must come
    // from the call to Complete.
    point->SetLoops(-1).OnComplete(Point::Callback([&] { ++completes; }));
    Finger* finger = StartStep(point);
    RunFor(0.5f);
    point->Kill();
    EXPECT_FALSE(point->tween().IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(finger->GetTransform()->eulerAngles().z, 45.0f) << "a point keeps its turn";

    // A killed step can be played again with the finger and callbacks it already has.
    point->Play();
    RunFor(0.2f);
    point->Complete();
    EXPECT_FALSE(point->tween().IsActive());
    EXPECT_EQ(completes, 1);
    // Gives a tween that was still running time to report a second completion.
    RunFor(1.5f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TapStepsTest, PauseFreezesTheClipWhileTheTweenGoesOn)
{
    auto shake = std::make_shared<Shake>(Place);
    int completes = 0;
    shake->OnComplete(Shake::Callback([&] { ++completes; }));
    Finger* finger = StartStep(shake);
    RunFor(0.2f);
    shake->Pause();
    EXPECT_EQ(ClipSpeed(finger), 0.0f);
    // Together with the 0.2 s already run this exceeds the clip's length, so the tween completes
    // although the clip stands still.
    RunFor(FingerUtils::SHAKE_ANIM_LENGTH);
    EXPECT_EQ(completes, 1);
}

TEST_F(TapStepsTest, AStepFollowsAParentGivenToIt)
{
    Engine::SceneObject* car = Engine::SceneObject::Create("Car");
    auto tap = std::make_shared<Tap>(*car->GetTransform(), false);
    // Moved after the construction, so that the place read by the constructor and the place of the
    // parent differ.
    car->GetTransform()->SetPosition({ 5.0f, 0.0f, 0.0f });
    tap->SetParent(car->GetTransform()).SetLoops(-1);
    Finger* finger = StartStep(tap);
    EXPECT_EQ(finger->GetTransform()->position(), Vector3 {}) << "placed where the car was at construction";
    RunFor(0.1f);
    EXPECT_EQ(finger->GetTransform()->position(), (Vector3 { 5.0f, 0.0f, 0.0f }));
    // A second move shows that the finger keeps following and does not just jump to the parent
    // once.
    car->GetTransform()->SetPosition({ 6.0f, 1.0f, 0.0f });
    RunFor(0.1f);
    EXPECT_EQ(finger->GetTransform()->position(), (Vector3 { 6.0f, 1.0f, 0.0f }));
}

} // namespace
