// Revenue levels: one event per passed level, highest first, once per installation.
#include "core/analytics/AnalyticsManager.h"
#include "platform/engine/Preferences.h"
#include "services/ads/RevenueLevelAnalytics.h"
#include "tests/services/remote/FakeConfigService.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace ServicesTest {
namespace {

using QEV::ADS::RevenueLevelAnalytics;

class RevenueLevelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Launch();
    }

    // What a new launch has: the stored preferences of the last one, a fresh process otherwise.
    void Launch()
    {
        // The adapter and its values have to be in place before Init, which reads the levels from
        // them. The entry "t" holds text instead of a number, to show that such a level is
        // dropped.
        auto fake = RegisterFakeAdapter();
        fake->values = { { "QEVAdsDepthLevel", R"({"a": 10, "b": 20, "t": "1", "c": 5})" },
            { "QEVAdsRevenueLevel", R"({"r": 0.5})" } };
        // Relaunch resets the engine, so the handler is added anew with each launch. The sent and
        // revenues lists belong to the fixture and survive, which is why tests clear sent
        // themselves.
        QEV::AnalyticsManager::AddLogEventHandler(
            QEV::AnalyticsManager::EventHandler([this](const std::string& name, const QEV::AnalyticsFields* fields) {
                sent.push_back(name);
                ASSERT_NE(fields, nullptr);
                const QEV::AnalyticsValue* value = fields->Find("value");
                ASSERT_NE(value, nullptr);
                revenues.push_back(std::get<double>(*value));
                EXPECT_EQ(std::get<std::string>(*fields->Find("currency")), "USD");
            }));
        RevenueLevelAnalytics::Init();
    }
    void Relaunch()
    {
        // The order matters: preferences are saved before the reset wipes the process state, and
        // the data path is set again before Load so that the same file is found.
        Engine::Preferences::Save();
        Engine::Reset();
        Engine::Application::SetPersistentDataPath((TempDir() / "persistent").string());
        Engine::Preferences::Load();
        Launch();
    }
    static void Impressions(int count, int depth, double revenue)
    {
        for (int i = 0; i < count; ++i)
            RevenueLevelAnalytics::Collect(Ads::ImpressionData { Ads::AdKind::Interstitial, "X", "", revenue, depth });
    }

    std::vector<std::string> sent;
    std::vector<double> revenues;
};

TEST_F(RevenueLevelTest, EachImpressionSendsTheHighestPassedLevelOnceAcrossLaunches)
{
    ASSERT_TRUE(RevenueLevelAnalytics::config().has_value());
    EXPECT_EQ(RevenueLevelAnalytics::config()->size(), 3u) << "the text level is ignored";
    // Depth 25 passes b (20), a (10) and c (5), but one impression sends a single event, for the
    // highest level.
    Impressions(1, 25, 0.25);
    EXPECT_EQ(sent, (std::vector<std::string> { "b" }));
    EXPECT_EQ(revenues, (std::vector<double> { 0.25 }));
    // The stored mark is keyed by the level's name, and it is what stops the level from being sent
    // again after a relaunch.
    EXPECT_EQ(Engine::Preferences::GetInt("qevAdsAnalytic" + std::string("b")), 1);

    Relaunch();
    sent.clear();
    // Four impressions for two remaining levels: the first sends a, the second c, and the others
    // find nothing left.
    Impressions(4, 25, 0.3);
    EXPECT_EQ(sent, (std::vector<std::string> { "a", "c" })) << "b was sent in the last launch";
    EXPECT_TRUE(RevenueLevelAnalytics::config()->empty());

    Relaunch();
    sent.clear();
    Impressions(3, 25, 0.3);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RevenueLevelTest, ALevelAboveTheDepthWaitsAndIOSCountsTheRevenue)
{
    // Depth 7 passes only c (5).
    Impressions(1, 7, 0.0);
    EXPECT_EQ(sent, (std::vector<std::string> { "c" }));
    Impressions(1, 9, 0.0);
    EXPECT_EQ(sent.size(), 1u) << "a (10) is not passed yet";

    Engine::Application::SetPlatform(Engine::RuntimePlatform::IOS);
    EXPECT_EQ(RevenueLevelAnalytics::GetRevenueLevelKey(), "Revenue");
    // The levels were read under the former platform's key, so they are read again after the
    // switch.
    RevenueLevelAnalytics::OnRemoteConfigUpdated();
    // Revenue 0.4 is below r (0.5). Depth 100 would pass every depth level, so the silence shows
    // that depth no longer counts.
    Impressions(1, 100, 0.4);
    EXPECT_EQ(sent.size(), 1u);
    Impressions(1, 100, 0.6);
    EXPECT_EQ(sent.back(), "r");
}

} // namespace
} // namespace ServicesTest
