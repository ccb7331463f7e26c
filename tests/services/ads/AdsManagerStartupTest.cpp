// Building the ads SDK's manager: when it happens, what is set on the SDK, what a failed build
// leaves, and what each impression stores.
#include "core/services/AwakeStatic.h"
#include "platform/ads/ManagerBuilder.h"
#include "platform/engine/Preferences.h"
#include "tests/services/ads/AdsTestSupport.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace ServicesTest {
namespace {

using Engine::LogLevel;
using QEV::ADS::BannerSize;

// Creates the ads manager under different platforms, SDK settings and scripted build failures, and
// checks the state each build leaves behind. Settings and failure scripts are written before
// CreateManager, because the build reads them. Tests that build more than once in a loop call
// Engine::Reset first, then apply that pass's settings. The last tests work on a finished manager:
// one reads the stored preferences after each ad kind's impression, the other counts allocations
// while an ad is up.
class AdsStartupTest : public AdsTest {
protected:
    // Static so that the plain function handed to SetLastPageAdInit can reach it. The tests using
    // it set it to zero in each pass, as it outlives a single test.
    static inline int lastPageInits = 0;
    static void CountLastPageInit() { ++lastPageInits; }
};

TEST_F(AdsStartupTest, AwakeManagerBuildsAtOnceInTheEditorAndAfterFiveScaledSecondsElsewhere)
{
    Ads::AdsSettings::SetDebugMode(false);
    AdsManager::AwakeManager();
    EXPECT_FALSE(QEV::Utility::QEVDebugExtensions::IsEnabled(QEV::Utility::QEVDebug::ADS)) << "follows the SDK's debug mode";
    // The two runs straddle the five-second delay: 4.9 s is still too early, and 4.9 + 0.2 = 5.1 s
    // is past it.
    RunFor(4.9f);
    EXPECT_EQ(AdsManager::current(), nullptr);
    RunFor(0.2f);
    EXPECT_NE(AdsManager::current(), nullptr);

    Engine::Reset();
    // No frame runs after this, so in the editor the manager has to exist by the time AwakeManager
    // returns.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
    AdsManager::AwakeManager();
    EXPECT_NE(AdsManager::current(), nullptr);
}

TEST_F(AdsStartupTest, CreateManagerSetsTheSdkUpAndBuildsForTheAllowedFormats)
{
    // Leaves the interstitial out on purpose, so the checks below can tell an allowed format from
    // one that is not processed.
    Ads::AdsSdk::Settings().allowedFormats = Ads::AdFormats::Banner | Ads::AdFormats::Rewarded;
    Ads::MediationManager& manager = BuildManager();
    EXPECT_EQ(Ads::AdsSettings::IntervalRestartCount(), 1);
    EXPECT_TRUE(Ads::AdsSettings::EventsOnMainThread());
    EXPECT_TRUE(Ads::AdsSettings::AnalyticsCollection());
    EXPECT_TRUE(Ads::AdsSettings::InterstitialsWhenVideoCostsMore());
    EXPECT_EQ(Ads::AdsSettings::Consent(), Ads::ConsentStatus::Denied);
    EXPECT_EQ(manager.EnabledFormats(), Ads::AdFormats::Banner | Ads::AdFormats::Rewarded);
    const Ads::MediationExtras extras {
        { Ads::ManagerBuilder::DataProcessingOptionsExtra, "LDU_1_1000" },
        { Ads::ManagerBuilder::AdvertiserTrackingExtra, "0" },
    };
    EXPECT_EQ(manager.Extras(), extras);
    EXPECT_TRUE(manager.ReturnAdEnabled());
    // The SDK's Banner format appears as Small in the flags the game reads.
    EXPECT_EQ(AdsInterop::enabledAds(), QEV::ADS::AdTypeFlags::Small | QEV::ADS::AdTypeFlags::Rewarded);
    EXPECT_TRUE(AdsManager::IsAdsProcessing(AdKind::Rewarded));
    EXPECT_FALSE(AdsManager::IsAdsProcessing(AdKind::Interstitial));
}

TEST_F(AdsStartupTest, TheBannerSizeComesFromTheBuildSettingsOrIsTheStandardBanner)
{
    struct Case {
        Ads::BannerSize configured;
        BannerSize chosen;
    };
    for (Case c : { Case { Ads::BannerSize::Unset, BannerSize::Banner }, Case { Ads::BannerSize::Leaderboard, BannerSize::Leaderboard } }) {
        SCOPED_TRACE(int(c.configured));
        // The passes expect different sizes from a new build, so the earlier build's state has to
        // go before the next size is set.
        Engine::Reset();
        Ads::AdsSdk::Settings().bannerSize = c.configured;
        AdsManager::CreateManager();
        EXPECT_EQ(AdsManager::bannerSize(), c.chosen);
        ASSERT_NE(AdsManager::bannerView(), nullptr);
        EXPECT_EQ(AdsManager::GetAdSize(), c.chosen);
        // The view kept by the ads manager must be the very object the SDK holds for the chosen
        // size, not a second banner.
        EXPECT_EQ(AdsManager::current()->GetBannerView(QEV::ADS::ToSdk(c.chosen)), AdsManager::bannerView());
    }
}

TEST_F(AdsStartupTest, AFailedBuildLeavesNoManagerForTheProcess)
{
    struct Case {
        Ads::BuildFailure failure;
        const char* line;
        LogLevel level;
    };
    const Case cases[] = {
        { Ads::BuildFailure::NotSupported, "QEV ADS \u25BA Platform not supported", LogLevel::Error },
        { Ads::BuildFailure::Other, "QEV ADS \u25BA Initialization: runtime_error: Platform not supported", LogLevel::Exception },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Engine::Reset();
        QEV::NextFrameCall::EnsureAgent();
        AdsManager::SetLastPageAdInit(&CountLastPageInit);
        lastPageInits = 0;
        // Both passes script the same message, so the difference in log line and level comes from
        // the failure kind alone: NotSupported gives a plain error, Other an exception line that
        // carries the message.
        Ads::AdsSdk::ScriptBuildFailure(c.failure, "Platform not supported");
        AdsManager::CreateManager();
        EXPECT_EQ(log.Count(c.line, c.level), 1u);
        EXPECT_EQ(AdsManager::current(), nullptr);
        EXPECT_EQ(AdsManager::bannerView(), nullptr);
        // The hook was registered before the build, so 0 shows that a failed build stops before
        // starting the last-page ad.
        EXPECT_EQ(lastPageInits, 0);
        EXPECT_EQ(Ads::AdsSettings::Consent(), Ads::ConsentStatus::Denied) << "the settings came first";
        // Clears the build's own lines. The request that follows must then report the missing
        // bridge, as no later call has built a manager.
        log.Clear();
        AdsManager::ShowInterstitial();
        EXPECT_TRUE(log.Contains("Show Interstitial failed: Ads Manager bridge not created"));
    }
}

TEST_F(AdsStartupTest, TheLastPageAdStartsOnlyForEnabledAdsOutsideTestMode)
{
    struct Case {
        bool testAdMode;
        Ads::AdFormats allowed;
        int inits;
    };
    const Case cases[] = {
        { false, Ads::AdFormats::All, 1 },
        { true, Ads::AdFormats::All, 0 },
        { false, Ads::AdFormats::None, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.testAdMode) + " " + std::to_string(int(c.allowed)));
        Engine::Reset();
        AdsManager::SetLastPageAdInit(&CountLastPageInit);
        lastPageInits = 0;
        Ads::AdsSdk::Settings().testAdMode = c.testAdMode;
        Ads::AdsSdk::Settings().allowedFormats = c.allowed;
        AdsManager::CreateManager();
        // A manager is expected even with no format allowed, so a count of 0 comes from the start
        // condition and not from a failed build.
        ASSERT_NE(AdsManager::current(), nullptr);
        EXPECT_EQ(lastPageInits, c.inits);
    }
}

TEST_F(AdsStartupTest, EveryImpressionStoresItsNetworkAndCreative)
{
    struct Case {
        const char* creative;
        const char* stored;
    };
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    for (Case c : { Case { "c1", "X(c1)" }, Case { "", "X" } }) {
        SCOPED_TRACE(c.stored);
        // Sets the source that this pass's impressions report: network "X" with creative "c1" is
        // stored as "X(c1)".
        Ads::AdsSdk::SetImpressionSource("X", c.creative, 0.01);
        // Wipes what the pass before stored, so a leftover value cannot satisfy the checks below.
        Engine::Preferences::DeleteAll();
        ASSERT_TRUE(AdsManager::ShowInterstitial(false));
        // Answers true although it is given no manager, because a visible full-screen ad is
        // checked for before the manager is.
        ASSERT_TRUE(AdsManager::ShowInternal(AdKind::Rewarded, nullptr)) << "refused while the interstitial shows";
        Tick();
        EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), c.stored);
        EXPECT_EQ(Engine::Preferences::GetString("LastActiveNetworkInterstitial"), c.stored);
        // Closes are held, so the interstitial has to be ended here before the rewarded ad can
        // start.
        manager.CloseShownAd();
        Tick();
        ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
        Tick();
        EXPECT_EQ(Engine::Preferences::GetString("LastActiveNetworkRewarded"), c.stored);
        manager.CloseShownAd();
        Tick();
        // Hiding and showing the banner again brings an impression after the preferences were
        // wiped, so its key is written in this pass.
        AdsManager::bannerView()->SetActive(false);
        AdsManager::bannerView()->SetActive(true);
        Tick();
        EXPECT_EQ(Engine::Preferences::GetString("LastActiveNetworkBanner"), c.stored);
        EXPECT_EQ(Engine::Preferences::SaveCount(), 0) << "saved with the game's next save, not here";
    }
}

TEST_F(AdsStartupTest, ASteadyFrameWithTheManagerBuiltAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is not available in this build";
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    ASSERT_TRUE(AdsManager::ShowInterstitial(false));
    // Lets the work of starting the ad settle before counting begins, so only steady frames are
    // measured.
    RunFor(0.5f);
    // Makes sure the measured second runs with an ad on screen; a closed ad would leave the
    // manager idle and the count would say less.
    ASSERT_TRUE(AdsInterop::isFullscreenAdVisible());
    TestSupport::AllocationCounter::Start();
    RunFor(1.0f);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

} // namespace
} // namespace ServicesTest
