// The scene-to-scene screen effects and what each starts.
#include "platform/transitions/TransitionKit.h"
#include "shell/effects/ShaderTransitions.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Effect = ShaderTransitions::SceneToSceneEffects;
using Transitions::EffectKind;
using Transitions::TransitionEffect;
using Transitions::TransitionKit;

using ShaderTransitionsTest = EngineTest;

// Asks ShaderTransitions for one screen effect after another and reads back from TransitionKit
// what was started. Started() collects the effects and Running() points at the one in progress, so
// a request is judged by the growth of the list, its last entry and that pointer. Some effects
// keep the kit's default duration while others take the caller's. Values that name no effect must
// leave the kit untouched.
TEST_F(ShaderTransitionsTest, EachEffectStartsTheKitsEffectWithItsSettings)
{
    // Used in the rows whose effect ignores the 2.5 s passed in: Fade, VerticalSlices and
    // TriangleSlices.
    constexpr float D = TransitionEffect::DefaultDuration;
    struct Case {
        Effect effect;
        EffectKind kind;
        float duration; // < 0: the caller's 2.5 s
        // A predicate for each row, because the kinds of effect use different fields of
        // TransitionEffect.
        std::function<bool(const TransitionEffect&)> settings;
    };
    // Several effects share one kind, such as BigSquares and LittleSquares or the two fish eyes,
    // so only their settings tell them apart. The slice counts are accepted within inclusive
    // ranges, 3 to 19 and 2 to 9. The other numbers are mostly compared exactly, which works for a
    // float stored from the same literal.
    const Case cases[] {
        { Effect::Fade, EffectKind::Fade, D, [](auto& e) { return e.fadedDelay == 0.2f && e.color.r == 0.0f && e.color.a == 1.0f; } },
        { Effect::VerticalSlices, EffectKind::VerticalSlices, D, [](auto& e) { return e.sliceCount >= 3 && e.sliceCount <= 19; } },
        { Effect::TriangleSlices, EffectKind::TriangleSlices, D, [](auto& e) { return e.sliceCount >= 2 && e.sliceCount <= 9; } },
        { Effect::Blur, EffectKind::Blur, -1, [](auto& e) { return e.blurMax == 0.01f; } },
        { Effect::BigSquares, EffectKind::Squares, -1,
            [](auto& e) { return e.squaresX == 5 && e.squaresY == 4 && e.smoothness == 0.0f; } },
        { Effect::LittleSquares, EffectKind::Squares, -1,
            [](auto& e) {
                return e.squaresX == 64 && e.squaresY == 45 && e.smoothness == 0.1f && e.squareColor.r == 1.0f
                    && e.squareColor.b < 0.1f;
            } },
        { Effect::Ripples, EffectKind::Ripples, -1, [](auto& e) { return e.speed == 20.0f && e.amplitude == 1500.0f; } },
        { Effect::FishEye, EffectKind::FishEye, -1,
            [](auto& e) { return e.size == 0.08f && e.zoom == 10.0f && e.colorSeparation == 3.0f; } },
        { Effect::FishEyeAlt, EffectKind::FishEye, -1,
            [](auto& e) { return e.size == 0.2f && e.zoom == 100.0f && e.colorSeparation == 0.1f; } },
        { Effect::Dooraway, EffectKind::Doorway, -1,
            [](auto& e) { return e.perspective == 1.5f && e.depth == 3.0f && !e.reversed; } },
        { Effect::DoorwayReversed, EffectKind::Doorway, -1, [](auto& e) { return e.perspective == 1.1f && e.reversed; } },
        { Effect::Wind, EffectKind::Wind, -1, [](auto& e) { return e.size == 0.3f; } },
        { Effect::WindCurved, EffectKind::CurvedWind, -1, [](auto& e) { return e.size == 0.3f && e.verticalSegments == 300; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        // The list keeps the effects of earlier rows, so the growth by one shows that this call
        // started something. The check is an ASSERT because back() must not be called on an empty
        // list.
        const size_t before = TransitionKit::Started().size();
        ShaderTransitions::StartTransition(4, 2.5f, c.effect);
        ASSERT_EQ(TransitionKit::Started().size(), before + 1);
        const TransitionEffect& started = TransitionKit::Started().back();
        EXPECT_EQ(started.kind, c.kind) << Transitions::EffectKindName(started.kind);
        EXPECT_EQ(started.nextScene, 4);
        EXPECT_FLOAT_EQ(started.duration, c.duration < 0 ? 2.5f : c.duration);
        EXPECT_TRUE(c.settings(started));
        // Compares addresses: the running effect has to be the entry in the list itself, not an
        // equal copy of it.
        EXPECT_EQ(TransitionKit::Running(), &started);
    }
}

TEST_F(ShaderTransitionsTest, DefaultAndUnknownValuesStartNothing)
{
    // The casts produce enum values without an effect: zero, one above the effects, a negative one
    // and a large one. Nothing is cleared between the calls, so a single start by one of them
    // would still show in the list afterwards.
    for (int value : { 0, 14, -1, 100 }) {
        SCOPED_TRACE(value);
        ShaderTransitions::StartTransition(1, 1.0f, static_cast<Effect>(value));
    }
    EXPECT_TRUE(TransitionKit::Started().empty());
    EXPECT_EQ(TransitionKit::Running(), nullptr);

    // A real effect started the same way does show up, which gives the empty results above their
    // meaning. Blur takes the caller's duration of 1 s, and 1.05 s goes just past it.
    ShaderTransitions::StartTransition(1, 1.0f, Effect::Blur);
    ASSERT_NE(TransitionKit::Running(), nullptr);
    RunFor(1.05f);
    EXPECT_EQ(TransitionKit::Running(), nullptr) << "the effect has run its duration";
}

} // namespace
