// A reusable parameter set: what it holds is applied, in a fixed order, and calls on the handle
// before or after it count as well, the last one winning.
#include "TweenFixture.h"
#include "platform/tween/TweenParams.h"

#include <optional>
#include <string>
#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::LoopType;
using Tween::TweenHandle;
using Tween::TweenParams;

namespace TweenTests {

using TweenParamSets = TweenFixture;

TEST_F(TweenParamSets, TheLastUpdateModeSetWins)
{
    struct Case {
        const char* name;
        std::optional<bool> before;
        std::optional<bool> inSet;
        std::optional<bool> after;
        bool independent;
    };
    const Case cases[] = {
        { "set overrides before", true, false, std::nullopt, false },
        { "set overrides before (2)", false, true, std::nullopt, true },
        { "after overrides set", std::nullopt, false, true, true },
        { "set without a mode keeps before", true, std::nullopt, std::nullopt, true },
        { "nothing: scaled", std::nullopt, std::nullopt, std::nullopt, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library::Reset();
        Engine::Time::Reset();
        TweenParams params;
        params.SetEase(Ease::Linear);
        if (c.inSet)
            params.SetUpdate(*c.inSet);
        float value = 0.0f;
        TweenHandle tween = Library::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
        if (c.before)
            tween.SetUpdate(*c.before);
        tween.SetAs(params);
        if (c.after)
            tween.SetUpdate(*c.after);
        Engine::Time::SetTimeScale(0.0f);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, c.independent ? 0.5f : 0.0f);
    }
}

TEST_F(TweenParamSets, OneSetServesSeveralTweensWithEveryItem)
{
    std::vector<std::string> events;
    TweenParams params;
    params.SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .SetDelay(0.5f)
        .OnStart([&] { events.push_back("start"); })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); })
        .OnPause([&] { events.push_back("pause"); });
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle first = Library::Value(0.0f, 1.0f, 1.0f, [&](float v) { a = v; }).SetAs(params);
    TweenHandle second = Library::Value(0.0f, 1.0f, 2.0f, [&](float v) { b = v; }).SetAs(params).SetEase(Ease::InQuad);
    Step(0.5f);
    EXPECT_EQ(a, 0.0f); // the delay
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0625f); // the ease set after the parameters wins
    second.Pause();
    Frames(3, 0.5f);
    EXPECT_EQ(a, 0.0f); // back again: yoyo
    EXPECT_EQ(events, (std::vector<std::string> { "start", "start", "pause", "step", "step", "complete", "kill" }));
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsPaused());
}

TEST_F(TweenParamSets, AfterTheStartTheLayoutOfASetIsRefusedAndTheRestApplies)
{
    float value = 0.0f;
    int completions = 0;
    TweenHandle tween = Library::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Step(0.25f);
    TweenParams params;
    params.SetDelay(5.0f).SetLoops(3).SetSpeedBased().SetEase(Ease::InQuad).OnComplete([&] { ++completions; });
    tween.SetAs(params);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Step(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(_log.Count("after the tween started", Engine::LogLevel::Warning), 3u);
}

} // namespace TweenTests
