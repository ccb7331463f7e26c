/*
 * Checks the easing functions as pure maps from progress to eased value, without any tween
 * running. Tests that loop over Easing::All cover what holds for each curve: exact ends, clamped
 * input and no jumps. The others pin single values, the overshoot of some curves, and the symmetry
 * between in, out and in-out forms. The loops trace the ease's name, so a failure tells which
 * curve broke.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

using Tween::Ease;
using Tween::Easing;

TEST(Easing, EveryEaseMapsZeroToZeroAndOneToOneExactly)
{
    for (Ease ease : Easing::All) {
        SCOPED_TRACE(Easing::Name(ease));
        // The comparison is exact, not within a tolerance, so a curve built from powers or sines
        // must still give precisely 0 and 1 at its ends.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST(Easing, ProgressOutsideTheRangeIsTakenAsTheNearerEnd)
{
    for (Ease ease : Easing::All) {
        SCOPED_TRACE(Easing::Name(ease));
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 3.0f), 1.0f);
        // A NaN compares false with both ends, so a clamp made of plain comparisons can let it
        // through. The rule here is that it counts as 0.
        EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::infinity()), 1.0f);
    }
}

TEST(Easing, KnownValuesInBetween)
{
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Some of these by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, InExpo at 0.5 is 2 to
    // the power of -5, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        { Ease::Linear, 0.3f, 0.3f },
        { Ease::InQuad, 0.5f, 0.25f },
        { Ease::OutQuad, 0.5f, 0.75f },
        { Ease::InOutQuad, 0.25f, 0.125f },
        { Ease::InOutQuad, 0.75f, 0.875f },
        { Ease::InCubic, 0.5f, 0.125f },
        { Ease::OutCubic, 0.5f, 0.875f },
        { Ease::InOutCubic, 0.25f, 0.0625f },
        { Ease::InQuart, 0.5f, 0.0625f },
        { Ease::InQuint, 0.5f, 0.03125f },
        { Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f) },
        { Ease::OutSine, 0.5f, std::sqrt(0.5f) },
        { Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f },
        { Ease::InExpo, 0.5f, 1.0f / 32.0f },
        { Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f },
        { Ease::InCirc, 0.6f, 0.2f },
        { Ease::OutCirc, 0.4f, 0.8f },
        // One bounce width in, the first bounce touches the top.
        { Ease::OutBounce, 1.0f / 2.75f, 1.0f },
        { Ease::OutBounce, 2.0f / 2.75f, 1.0f },
        { Ease::OutBounce, 1.5f / 2.75f, 0.75f },
        { Ease::InBounce, 1.0f - 1.5f / 2.75f, 0.25f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// Progress is clamped but the result must not be: these curves dip below 0 near the start or pass
// 1 near the end, and the in-out form does both.
TEST(Easing, BackEasesLeaveTheRangeOnTheirSide)
{
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Easing::Evaluate(Ease::InOutBack, 0.15f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::InOutBack, 0.85f), 1.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Easing, OutFormsMirrorTheirInForms)
{
    const std::pair<Ease, Ease> pairs[] = {
        { Ease::InSine, Ease::OutSine }, { Ease::InQuad, Ease::OutQuad }, { Ease::InCubic, Ease::OutCubic },
        { Ease::InQuart, Ease::OutQuart }, { Ease::InQuint, Ease::OutQuint }, { Ease::InExpo, Ease::OutExpo },
        { Ease::InCirc, Ease::OutCirc }, { Ease::InBack, Ease::OutBack }, { Ease::InElastic, Ease::OutElastic },
        { Ease::InBounce, Ease::OutBounce },
    };
    for (auto [in, out] : pairs) {
        SCOPED_TRACE(Easing::Name(out));
        // Ten samples from 0.05 to 0.95. An out form is its in form turned by half a circle about
        // the middle, so out(t) equals 1 - in(1 - t).
        for (float t = 0.05f; t < 1.0f; t += 0.1f)
            EXPECT_NEAR(Easing::Evaluate(out, t), 1.0f - Easing::Evaluate(in, 1.0f - t), 1e-5f);
    }
}

TEST(Easing, InOutFormsPassTheMiddleAtOneHalf)
{
    // One half is the point where the two branches of an in-out curve meet, and both have to
    // arrive at the same value there.
    for (Ease ease : { Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
             Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce }) {
        SCOPED_TRACE(Easing::Name(ease));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-5f);
    }
}

// A wrong constant in a piecewise curve shows as a jump.
TEST(Easing, EveryCurveIsContinuous)
{
    const float step = 0.0001f;
    // The bound of 0.02 leaves room for the steepest honest step: InCirc climbs by sqrt(1 - 0.9999
    // * 0.9999), about 0.014, between 0.9999 and 1. A smaller bound or a larger step would make it
    // fail.
    for (Ease ease : Easing::All) {
        SCOPED_TRACE(Easing::Name(ease));
        float previous = Easing::Evaluate(ease, 0.0f);
        float largestJump = 0.0f;
        for (float t = step; t <= 1.0f; t += step) {
            float value = Easing::Evaluate(ease, t);
            largestJump = std::max(largestJump, std::abs(value - previous));
            previous = value;
        }
        // Adding up the step gathers rounding error, so the loop may stop short of 1. The last
        // stretch is compared on its own.
        largestJump = std::max(largestJump, std::abs(Easing::Evaluate(ease, 1.0f) - previous));
        EXPECT_LT(largestJump, 0.02f);
    }
}

TEST(Easing, NamesFollowTheEnumerators)
{
    EXPECT_STREQ(Easing::Name(Ease::Linear), "Linear");
    EXPECT_STREQ(Easing::Name(Ease::OutBack), "OutBack");
    EXPECT_STREQ(Easing::Name(Ease::InOutSine), "InOutSine");
    // The loops above see just the eases listed in All. Comparing its size with the last
    // enumerator catches one that was left out; an ease added after InOutBounce needs this line
    // changed too.
    EXPECT_EQ(std::size(Easing::All), size_t(Ease::InOutBounce) + 1);
}
