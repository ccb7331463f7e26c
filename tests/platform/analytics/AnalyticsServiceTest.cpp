// The engine's analytics service stand-in records what it is sent and can refuse events.
#include "platform/analytics/AnalyticsService.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Analytics::AnalyticsService;

class AnalyticsServiceTest : public EngineTest { };

TEST_F(AnalyticsServiceTest, RecordsEventsInOrderAndForgetsThemOnReset)
{
    AnalyticsService::CustomEvent("bare");
    AnalyticsService::CustomEvent("with", { { "screen", std::string("Map") }, { "n", 2 } });
    ASSERT_EQ(AnalyticsService::Events().size(), 2u);
    // An event sent without parameters keeps an empty optional, which differs from an empty set of
    // parameters.
    EXPECT_FALSE(AnalyticsService::Events()[0].parameters.has_value());
    // The literal 2 is stored as int32_t, and std::get throws if the stored type differs.
    EXPECT_EQ(std::get<int32_t>(*AnalyticsService::Events()[1].Find("n")), 2);
    EXPECT_EQ(AnalyticsService::Events()[1].Find("missing"), nullptr);
    // Changed from its default so that the reset has something to undo.
    AnalyticsService::SetLimitUserTracking(true);
    Engine::Reset();
    EXPECT_TRUE(AnalyticsService::Events().empty());
    EXPECT_FALSE(AnalyticsService::LimitUserTracking());
}

TEST_F(AnalyticsServiceTest, ARefusingServiceThrowsAndRecordsNothing)
{
    AnalyticsService::SetRefusal("not initialised");
    EXPECT_THROW(AnalyticsService::CustomEvent("x"), std::runtime_error);
    EXPECT_TRUE(AnalyticsService::Events().empty());
    // Lifts the refusal. The final count of one shows that sending works again and that the
    // refused event left no trace.
    AnalyticsService::SetRefusal({});
    AnalyticsService::CustomEvent("x");
    EXPECT_EQ(AnalyticsService::Events().size(), 1u);
}

} // namespace
