// Speed-based tweens: the duration given is a speed, turned into seconds by the distance of one
// loop when the tween starts (or joins a sequence).
#include "TransformFixture.h"
#include "platform/tween/MoveTweens.h"

#include <functional>
#include <vector>

using Engine::Transform;
using Engine::Vector3;
using Tween::Ease;
using Tween::Library;
using Tween::MoveTweens;
using Tween::SequenceHandle;
using Tween::TweenHandle;

namespace TweenTests {

using SpeedBased = TransformFixture;

TEST_F(SpeedBased, TheDurationIsTheDistanceOverTheSpeed)
{
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform&)> make;
        float seconds;
    };
    float value = 0.0f;
    // The legs measure 3 and 4, so the length follows the corners rather than the straight line of
    // 5.
    const std::vector<Vector3> path { { 0, 0 }, { 3, 0 }, { 3, 4 } }; // 7 long
    const Case cases[] = {
        { "move 5 at 2", [](Transform& t) { return MoveTweens::Move(t, { 3, 4 }, 2.0f); }, 2.5f },
        { "path 7 at 2", [&](Transform& t) { return MoveTweens::Path(t, path, 2.0f); }, 3.5f },
        { "value 10 at 4", [&](Transform&) { return Library::Value(0.0f, 10.0f, 4.0f, [&](float v) { value = v; }); },
            2.5f },
        { "rotate 90 at 45", [](Transform& t) { return MoveTweens::LocalRotate(t, { 0, 0, 90 }, 45.0f); }, 2.0f },
        { "speed 0", [](Transform& t) { return MoveTweens::Move(t, { 3, 4 }, 0.0f); }, 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library::Reset();
        // Each case starts from the same pose, because the distance, and with it the expected
        // seconds, depends on where the object stands.
        _transform->SetPosition({});
        _transform->SetLocalEulerAngles({});
        int completions = 0;
        TweenHandle tween = c.make(*_transform).SetSpeedBased().SetEase(Ease::Linear).SetLoops(2).OnComplete([&] {
            ++completions;
        });
        // A tiny first step starts the tween, which is when its speed becomes seconds. With speed
        // 0 the duration is 0, so the tween completes in this very step.
        Step(0.001f);
        EXPECT_FLOAT_EQ(tween.Duration(), 2 * c.seconds);
        if (c.seconds > 0.0f) {
            // Brackets the end within a millisecond on each side: for 2.5 s per loop the clock
            // stands at 4.999 with no completion, then at 5.001 with one.
            Step(2 * c.seconds - 0.002f);
            EXPECT_EQ(completions, 0);
            Step(0.002f);
        }
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(_log.Count("speed of 0", Engine::LogLevel::Warning), 1u);
}

TEST_F(SpeedBased, TheDistanceIsMeasuredWhenTheDelayIsOver)
{
    TweenHandle tween = MoveTweens::Move(*_transform, { 6, 0 }, 2.0f).SetSpeedBased().SetDelay(1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // Measured from here the way takes 4 / 2 = 2 s; from the origin it would have been 3 s. One
    // second after the delay the object is at 2 + 2 = 4. The duration read below leaves the delay
    // out.
    _transform->SetPosition({ 2, 0 }); // 4 from the end when the tween starts
    Step(0.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
    EXPECT_TRUE(Near(_transform->position(), { 4, 0 }));
}

TEST_F(SpeedBased, ATweenJoiningASequenceTakesItsLengthThere)
{
    const std::vector<Vector3> path { { 0, 0 }, { 4, 0 } };
    TweenHandle drag = MoveTweens::Path(*_transform, path, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
    bool ended = false;
    // The length has to be known when the part is appended, since the callback is placed behind
    // it: 0.5 + 4 / 2 = 2.5.
    SequenceHandle sequence = Library::Sequence().AppendInterval(0.5f).Append(drag).AppendCallback([&] { ended = true; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    Step(1.5f);
    EXPECT_TRUE(Near(_transform->position(), { 2, 0 }));
    Step(1.0f);
    EXPECT_TRUE(ended);
}

TEST_F(SpeedBased, CompleteBeforeTheStartReachesTheEnd)
{
    int completions = 0;
    // No step has run yet, so Complete itself has to start the tween, settle its length and apply
    // the exact end value.
    MoveTweens::Move(*_transform, { 30, 40 }, 5.0f).SetSpeedBased().OnComplete([&] { ++completions; }).Complete();
    EXPECT_EQ(_transform->position(), Vector3(30, 40));
    EXPECT_EQ(completions, 1);
}

} // namespace TweenTests
