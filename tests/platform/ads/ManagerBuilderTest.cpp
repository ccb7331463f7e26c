// Building the ads stand-in's manager, its global settings (consent, test mode, mute, interval)
// and its banner views: one per size, with a position and a pixel rectangle.
#include "AdsTestSupport.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Ads;

class ManagerBuilderTest : public EngineTest { };

TEST_F(ManagerBuilderTest, BuildsFromTheBuildSettingsWithTheEnabledTypesInsideTheAllowedOnes)
{
    // Set before FromBuildSettings, which takes its starting values from here.
    AdsSdk::Settings().allowedFormats = AdFormats::Banner | AdFormats::Interstitial;
    AdsSdk::Settings().bannerSize = BannerSize::Leaderboard;
    AdsSdk::Settings().testAdMode = true;
    ManagerBuilder builder = ManagerBuilder::FromBuildSettings();
    EXPECT_EQ(builder.AllowedFormats(), AdFormats::Banner | AdFormats::Interstitial);
    EXPECT_EQ(builder.GetBannerSize(), BannerSize::Leaderboard);
    builder.SetBannerSize(BannerSize::Unset);
    // Allowed are banner and interstitial, asked for are interstitial and rewarded. The manager
    // gets what is in both, the interstitial alone.
    builder.SetEnabledTypes({ AdFormats::Interstitial | AdFormats::Rewarded });
    builder.AddMediationExtra("data_options", "LDU_1_1000");
    builder.AddMediationExtra("tracking", "0");
    auto manager = builder.Initialise();

    ASSERT_EQ(AdsSdk::ManagerCount(), 1u);
    EXPECT_EQ(AdsSdk::ManagerAt(0), manager);
    // An index past the last manager gives null instead of failing.
    EXPECT_EQ(AdsSdk::ManagerAt(1), nullptr);
    EXPECT_TRUE(manager->IsTestAdMode());
    EXPECT_EQ(manager->EnabledFormats(), AdFormats::Interstitial);
    EXPECT_TRUE(manager->IsEnabled(AdKind::Interstitial));
    EXPECT_FALSE(manager->IsEnabled(AdKind::Rewarded));
    EXPECT_FALSE(manager->IsReady(AdKind::Rewarded));
    EXPECT_EQ(manager->Extras(), (MediationExtras { { "data_options", "LDU_1_1000" }, { "tracking", "0" } }));
}

TEST_F(ManagerBuilderTest, AScriptedBuildFailureThrowsItsKindAndKeepsNoManager)
{
    AdsSdk::ScriptBuildFailure(BuildFailure::NotSupported, "platform not supported");
    ManagerBuilder builder = ManagerBuilder::FromBuildSettings();
    // Written as try and catch, not EXPECT_THROW, because the message has to be the scripted one
    // as well. Reaching the line after Initialise means nothing was thrown.
    try {
        builder.Initialise();
        ADD_FAILURE() << "no throw";
    } catch (const NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "platform not supported");
    }
    // Any other failure arrives as a plain runtime error, so callers can tell an unsupported
    // platform from a broken setup.
    AdsSdk::ScriptBuildFailure(BuildFailure::Other, "bad id");
    EXPECT_THROW(builder.Initialise(), std::runtime_error);
    // Neither failed attempt left a manager behind, and the same builder works once the script is
    // cleared.
    EXPECT_EQ(AdsSdk::ManagerCount(), 0u);
    AdsSdk::ScriptBuildFailure(BuildFailure::None);
    EXPECT_NE(builder.Initialise(), nullptr);
}

TEST_F(ManagerBuilderTest, GlobalSettingsReadBackWhatWasSet)
{
    EXPECT_EQ(AdsSettings::Consent(), ConsentStatus::Undefined);
    AdsSettings::SetConsent(ConsentStatus::Denied);
    EXPECT_EQ(AdsSettings::Consent(), ConsentStatus::Denied);
    // Pins the number behind the name, so reordering the enum's values shows up here.
    EXPECT_EQ(static_cast<int>(AdsSettings::Consent()), 2);
    AdsSettings::SetEventsOnMainThread(true);
    AdsSettings::SetAnalyticsCollection(true);
    AdsSettings::SetInterstitialsWhenVideoCostsMore(true);
    AdsSettings::SetMuteAdSounds(true);
    AdsSettings::SetDebugMode(true);
    EXPECT_TRUE(AdsSettings::EventsOnMainThread() && AdsSettings::AnalyticsCollection()
        && AdsSettings::InterstitialsWhenVideoCostsMore() && AdsSettings::MuteAdSounds() && AdsSettings::DebugMode());

    // Moves the clock away from its start, so the restart time can't match by still being zero. It
    // is compared with unscaled time, which a changed time scale doesn't affect.
    RunFor(2.0f);
    AdsSettings::RestartInterstitialInterval();
    EXPECT_EQ(AdsSettings::IntervalRestartCount(), 1);
    EXPECT_NEAR(AdsSettings::IntervalStartedAt(), Engine::Time::unscaledTime(), 1e-9);
    // A negative interval is raised to 0, which means no wait.
    AdsSettings::SetInterstitialInterval(-3.0f);
    EXPECT_EQ(AdsSettings::InterstitialInterval(), 0.0f);
}

TEST_F(ManagerBuilderTest, AManagerKeepsOneBannerViewPerSize)
{
    auto manager = BuildManager();
    auto standard = manager->GetBannerView(BannerSize::Banner);
    EXPECT_EQ(manager->GetBannerView(BannerSize::Banner), standard);
    // An unset size falls back to the standard banner and shares its view, so position or handlers
    // set through one are seen through the other.
    EXPECT_EQ(manager->GetBannerView(BannerSize::Unset), standard);
    auto leaderboard = manager->GetBannerView(BannerSize::Leaderboard);
    EXPECT_NE(leaderboard, standard);
    EXPECT_EQ(leaderboard->Size(), BannerSize::Leaderboard);
}

TEST_F(ManagerBuilderTest, TheBannerRectangleFollowsPositionSizeAndScreen)
{
    Engine::Screen::SetResolution(1000, 2000);
    // At two pixels per point a standard banner of 320 by 50 points takes 640 by 100 pixels.
    Engine::Screen::SetDpi(320.0f); // two pixels per point
    auto manager = BuildManager();
    struct Case {
        BannerSize size;
        BannerPosition position;
        PixelRect expected;
    };
    // The origin is the top left corner. Centred at the bottom, x is (1000 - 640) / 2 = 180 and y
    // is 2000 - 100 = 1900; at the right, x is 1000 - 640 = 360. An undefined position gives the
    // same rectangle as the bottom centre. The medium rectangle is 600 wide, so its right-hand x
    // is 400.
    const Case cases[] = {
        { BannerSize::Banner, BannerPosition::BottomCenter, { 180, 1900, 640, 100 } },
        { BannerSize::Banner, BannerPosition::TopLeft, { 0, 0, 640, 100 } },
        { BannerSize::Banner, BannerPosition::BottomRight, { 360, 1900, 640, 100 } },
        { BannerSize::Banner, BannerPosition::Undefined, { 180, 1900, 640, 100 } },
        { BannerSize::Leaderboard, BannerPosition::TopCenter, { 0, 0, 1000, 180 } }, // capped at the width
        { BannerSize::AdaptiveFullWidth, BannerPosition::BottomLeft, { 0, 1880, 1000, 120 } },
        { BannerSize::MediumRectangle, BannerPosition::TopRight, { 400, 0, 600, 500 } },
    };
    for (const Case& c : cases) {
        // One view is kept per size, so the four standard cases move the same view, and the
        // rectangle must follow a new position without a frame in between.
        auto view = manager->GetBannerView(c.size);
        view->SetPosition(c.position);
        EXPECT_EQ(view->Position(), c.position);
        const PixelRect rect = view->RectInPixels();
        EXPECT_EQ(rect.x, c.expected.x) << static_cast<int>(c.size) << "/" << static_cast<int>(c.position);
        EXPECT_EQ(rect.y, c.expected.y) << static_cast<int>(c.size) << "/" << static_cast<int>(c.position);
        EXPECT_EQ(rect.width, c.expected.width) << static_cast<int>(c.size);
        EXPECT_EQ(rect.height, c.expected.height) << static_cast<int>(c.size);
    }
}

TEST_F(ManagerBuilderTest, ABannerRaisesOneImpressionPerActivationOrItsScriptedFailure)
{
    auto manager = BuildManager();
    auto view = manager->GetBannerView(BannerSize::Banner);
    int impressions = 0;
    std::vector<BannerError> failures;
    // Handlers receive the view that raised the event, so one handler can serve several banners.
    view->OnImpression.Add([&](BannerView& from, const ImpressionData& impression) {
        EXPECT_EQ(&from, view.get());
        EXPECT_EQ(impression.kind, AdKind::Banner);
        ++impressions;
    });
    view->OnFailed.Add([&](BannerView&, BannerError error) { failures.push_back(error); });
    EXPECT_TRUE(view->IsReady());
    view->SetActive(true);
    view->SetActive(true); // already active: no new request
    // The impression is not raised inside SetActive; it comes with the next frame, and once in
    // spite of the two calls.
    EXPECT_EQ(impressions, 0);
    Tick();
    EXPECT_EQ(impressions, 1);
    // Needed before the second half: on a view that is still active, another SetActive(true) would
    // ask for nothing.
    view->SetActive(false);
    EXPECT_FALSE(view->IsActive());

    // With the banner scripted as not ready, activation ends in one NotReady failure and the
    // impression count stays at 1.
    manager->ScriptReady(AdKind::Banner, false);
    EXPECT_FALSE(view->IsReady());
    view->SetActive(true);
    Tick();
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(failures, (std::vector<BannerError> { BannerError::NotReady }));
}

TEST_F(ManagerBuilderTest, ManagerRecordsTheLastPageContentTheReturnAdAndTheDebugger)
{
    auto manager = BuildManager();
    // The values are positional: the fourth is read back as the store address and the fifth as the
    // button text.
    manager->SetLastPageContent({ "Title", "Text", "icon.png", "store://app", "Open" });
    manager->EnableReturnAd();
    // Opening succeeds here and is counted, whereas a manager in the None mode refuses it.
    EXPECT_TRUE(manager->TryOpenDebugger());
    EXPECT_EQ(manager->LastPage().storeUrl, "store://app");
    EXPECT_EQ(manager->LastPage().buttonText, "Open");
    EXPECT_TRUE(manager->ReturnAdEnabled());
    EXPECT_EQ(manager->DebuggerOpenCount(), 1);
}

} // namespace
