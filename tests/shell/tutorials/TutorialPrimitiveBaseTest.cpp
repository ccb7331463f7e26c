// The shared part of every gesture step: its callback lists, its timing settings applied to the
// step's tween, and the finger shown when that tween starts.
#include "platform/engine/SceneObject.h"
#include "platform/tween/Library.h"
#include "shell/tutorials/Finger.h"
#include "shell/tutorials/TutorialPrimitiveBase.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QEV_Tutorials;

// A step whose tween is a plain value tween over its duration.
class HoldStep final : public TutorialPrimitiveBase<HoldStep> {
public:
    // Sets the base's flag that decides whether SetParent has an effect, so one class can stand
    // for both kinds of step.
    explicit HoldStep(bool followsParent) { _isParentAvaliable = followsParent; }
    void Kill() override { _tween.Kill(false); }
    void Pause() override { _tween.Pause(); }
    void Complete() override { _tween.Complete(); }
    // Returns a copy of the handle, which a test can keep after the step itself is gone.
    Tween::TweenHandle tween() const { return _tween; }

protected:
    void CreateTweens() override
    {
        TutorialPrimitiveBase::CreateTweens();
        // A replay comes through here again; the tween of the earlier Play is ended first, so that
        // it cannot go on beside the new one and call back as well.
        _tween.Kill(false);
        // The setter does nothing because only the passing time matters. tParams() hands the
        // delay, loops and callbacks collected by the base to the new tween, so settings have to
        // be made before Play.
        _tween = Tween::Library::Value(0.0f, 1.0f, _duration, [](float) { }).SetAs(tParams());
    }

private:
    Tween::TweenHandle _tween;
};

class TutorialPrimitiveBaseTest : public EngineTest {
protected:
    Finger* MakeFinger()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Finger");
        auto* finger = object->AddComponent<Finger>();
        // Starts hidden, so a visible finger proves that the step has shown it.
        object->SetActive(false);
        return finger;
    }
};

TEST_F(TutorialPrimitiveBaseTest, TheFingerAppearsWhenTheDelayedTweenStartsAndTheListsRunInOrder)
{
    Finger* finger = MakeFinger();
    auto step = std::make_shared<HoldStep>(false);
    // One list for all the callbacks, so that the order between the different kinds is checked and
    // not just their number.
    std::vector<std::string> calls;
    step->SetDelay(0.5f)
        .SetLoops(2)
        .OnStart(HoldStep::Callback([&] { calls.push_back("start"); }))
        .OnStepComplete(HoldStep::Callback([&] { calls.push_back("loop"); }))
        .OnComplete(HoldStep::Callback([&] { calls.push_back("complete a"); }))
        .OnComplete(HoldStep::Callback([&] { calls.push_back("complete b"); }));
    step->SetFinger(finger);
    step->Play();
    RunFor(0.4f);
    EXPECT_FALSE(finger->GetSceneObject()->ActiveSelf()) << "hidden during the delay";
    RunFor(0.2f);
    EXPECT_TRUE(finger->GetSceneObject()->ActiveSelf());
    // Brings the clock to 2.6 s, which leaves 2.1 s after the delay for the two loops.
    RunFor(2.0f);
    // The start is reported once for both loops, the last loop is still reported before
    // completion, and the two completion callbacks run in the order they were added.
    EXPECT_EQ(calls, (std::vector<std::string> { "start", "loop", "loop", "complete a", "complete b" }));
}

TEST_F(TutorialPrimitiveBaseTest, ReplayingAStepRunsItsStartCallbacksOncePerPlay)
{
    Finger* finger = MakeFinger();
    auto step = std::make_shared<HoldStep>(false);
    int starts = 0;
    step->OnStart(HoldStep::Callback([&] { ++starts; }));
    step->SetFinger(finger);
    for (int play = 1; play <= 3; ++play) {
        // Hidden again before every Play, so that the check below cannot pass on the visibility
        // left by the previous one.
        finger->Hide();
        step->Play();
        RunFor(0.1f);
        // If a replay attached the start callback a second time, the second Play would bring the
        // count to 3 and not 2.
        EXPECT_EQ(starts, play);
        EXPECT_TRUE(finger->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(TutorialPrimitiveBaseTest, OnlyStepsThatFollowAParentTakeOne)
{
    Engine::SceneObject* target = Engine::SceneObject::Create("Car");
    target->GetTransform()->SetPosition({ 3.0f, 4.0f, 0.0f });
    for (bool follows : { false, true }) {
        SCOPED_TRACE(follows);
        Finger* finger = MakeFinger();
        auto step = std::make_shared<HoldStep>(follows);
        // Called for both kinds: the step that does not follow must ignore the parent and leave
        // its finger at the origin, away from the target at (3, 4).
        step->SetParent(target->GetTransform());
        step->SetFinger(finger);
        step->Play();
        RunFor(0.2f);
        const Engine::Vector3 expected = follows ? Engine::Vector3 { 3.0f, 4.0f, 0.0f } : Engine::Vector3 {};
        EXPECT_EQ(finger->GetTransform()->position(), expected);
    }
}

TEST_F(TutorialPrimitiveBaseTest, AStepThatIsGoneGetsNoCallbackFromItsTween)
{
    Finger* finger = MakeFinger();
    int completes = 0;
    Tween::TweenHandle tween;
    {
        // The block holds the test's one reference to the step, so leaving it lets the step go
        // before its tween has had any frame to run in.
        auto step = std::make_shared<HoldStep>(false);
        step->OnComplete(HoldStep::Callback([&] { ++completes; }));
        step->SetFinger(finger);
        step->Play();
        tween = step->tween();
    }
    // Time for a completion to arrive; the counter lives outside the block, so a late callback
    // would be seen.
    RunFor(1.5f);
    EXPECT_EQ(completes, 0);
}

} // namespace
