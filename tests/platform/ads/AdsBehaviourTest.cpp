// The behaviour modes of the ads stand-in by name, and what each mode does with a request.
#include "AdsTestSupport.h"
#include "platform/ads/AdsBehaviour.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Ads;
using Strings = std::vector<std::string>;

TEST(AdsBehaviourNames, ParsesExactlyTheFourModeNames)
{
    struct Case {
        const char* text;
        std::optional<AdsBehaviour> expected;
    };
    // Matching is exact: a capital letter, a leading space, an extra letter or an empty text gives
    // no mode, and there is no fallback to a default.
    const Case cases[] = {
        { "fill", AdsBehaviour::Fill },
        { "fail", AdsBehaviour::Fail },
        { "none", AdsBehaviour::None },
        { "stuck", AdsBehaviour::Stuck },
        { "", std::nullopt },
        { "Fill", std::nullopt },
        { " fill", std::nullopt },
        { "fills", std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseAdsBehaviour(c.text), c.expected) << '"' << c.text << '"';
        if (c.expected) {
            // Names and parsing must agree in both directions, so a renamed mode has to change in
            // both places.
            EXPECT_EQ(AdsBehaviourName(*c.expected), c.text);
        }
    }
}

// Gives each test a manager in a chosen mode and a recorder of its events. Events arrive on a
// later frame than the request, so the tests ask, advance time and then compare the whole list,
// which also catches extra events and wrong order.
class AdsBehaviourTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AdsSettings::SetInterstitialInterval(0.0f); // the pacing has a test of its own
    }
    // The order matters: the mode is set before the manager is built, and the recorder is attached
    // before the first frame, because that frame delivers the load results.
    std::shared_ptr<MediationManager> Start(AdsBehaviour behaviour)
    {
        AdsSdk::SetBehaviour(behaviour);
        auto manager = BuildManager();
        recorder.Attach(*manager);
        Tick(); // load results
        return manager;
    }

    EventRecorder recorder;
};

TEST_F(AdsBehaviourTest, FillShowsAnInterstitialForARealTimeSpanThenClosesItAndReloads)
{
    auto manager = Start(AdsBehaviour::Fill);
    EXPECT_EQ(recorder.events, (Strings { "loaded Interstitial", "loaded Rewarded" }));
    recorder.events.clear();
    ASSERT_TRUE(manager->IsReady(AdKind::Interstitial));

    // Scaled time stands still: the span is real time, so the ad still closes.
    Engine::Time::SetTimeScale(0.0f);
    manager->Show(AdKind::Interstitial);
    EXPECT_TRUE(recorder.events.empty()); // nothing from inside the call
    Tick();
    EXPECT_EQ(recorder.events, (Strings { "interstitial opening", "revenue Interstitial" }));
    // The ad on screen has been used up; the next one is ready when the reload after the close has
    // finished.
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));
    // Stops 0.2 s short of the span, where the ad must still be open. The next 0.3 s end 0.1 s
    // past it, enough for the close and the reload.
    RunFor(static_cast<float>(AdsSdk::FullscreenSpan()) - 0.2f);
    EXPECT_EQ(recorder.events.size(), 2u);
    RunFor(0.3f);
    EXPECT_EQ(recorder.events,
        (Strings { "interstitial opening", "revenue Interstitial", "interstitial closed", "loaded Interstitial" }));
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
    EXPECT_TRUE(recorder.allInAnimatorPhase);
}

TEST_F(AdsBehaviourTest, FillPaysARewardedAdBeforeItsClose)
{
    auto manager = Start(AdsBehaviour::Fill);
    recorder.events.clear();
    manager->Show(AdKind::Rewarded);
    RunFor(static_cast<float>(AdsSdk::FullscreenSpan()) + 0.1f);
    // The reward must come ahead of the close, so a game that resumes on the close already knows
    // whether to pay.
    EXPECT_EQ(recorder.events,
        (Strings { "rewarded opening", "revenue Rewarded", "rewarded completed", "rewarded closed", "loaded Rewarded" }));
}

TEST_F(AdsBehaviourTest, FailReportsReadyButEveryLoadAndShowFails)
{
    auto manager = Start(AdsBehaviour::Fail);
    EXPECT_EQ(recorder.events, (Strings { "load failed Interstitial: No fill", "load failed Rewarded: No fill" }));
    recorder.events.clear();
    // Readiness and load result disagree in this mode on purpose of the test: the show is let
    // through and then fails, the path a game meets when a ready ad can't be shown.
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
    manager->Show(AdKind::Interstitial);
    manager->Show(AdKind::Rewarded);
    // Neither failed show opens an ad, so the second isn't blocked by the first. The long run
    // would also reveal repeated load attempts.
    RunFor(5.0f);
    EXPECT_EQ(recorder.events, (Strings { "interstitial failed: No fill", "rewarded failed: No fill" }));

    // Starts with a different code, so NoFill has to come from the event.
    BannerError error = BannerError::Internal;
    int failures = 0;
    auto banner = manager->GetBannerView(BannerSize::Banner);
    banner->OnFailed.Add([&](BannerView&, BannerError code) {
        error = code;
        ++failures;
    });
    banner->SetActive(true);
    Tick();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(error, BannerError::NoFill);
    EXPECT_EQ(BannerErrorName(error), "NoFill");
}

TEST_F(AdsBehaviourTest, NoneIsNeverReadyAndRaisesNothingUnasked)
{
    // Unlike the failing mode, this one doesn't even report load failures: the recorder stays
    // empty until something is shown.
    auto manager = Start(AdsBehaviour::None);
    for (AdKind kind : { AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded })
        EXPECT_FALSE(manager->IsReady(kind)) << AdKindName(kind);
    auto banner = manager->GetBannerView(BannerSize::Banner);
    int bannerEvents = 0;
    banner->OnFailed.Add([&](BannerView&, BannerError) { ++bannerEvents; });
    banner->OnImpression.Add([&](BannerView&, const ImpressionData&) { ++bannerEvents; });
    banner->SetActive(true);
    RunFor(3.0f);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(bannerEvents, 0);
    EXPECT_FALSE(manager->TryOpenDebugger());

    // A show asked anyway still ends, in a failure.
    manager->Show(AdKind::Interstitial);
    // The failure comes a frame after the request, so a caller that waits for an end gets one even
    // without an ad.
    Tick();
    EXPECT_EQ(recorder.events, (Strings { "interstitial failed: No ad ready" }));
}

TEST_F(AdsBehaviourTest, StuckShowsAnAdThatNeverClosesUntilReleased)
{
    auto manager = Start(AdsBehaviour::Stuck);
    recorder.events.clear();
    manager->Show(AdKind::Interstitial);
    // A full minute in half-second steps brings no close, as a game would see it with an ad that
    // hangs.
    RunFor(60.0f, 0.5f);
    EXPECT_EQ(recorder.events, (Strings { "interstitial opening", "revenue Interstitial" }));
    EXPECT_EQ(manager->ShownKind(), AdKind::Interstitial);
    // Releases the ad by hand. The close is still delivered as an event on the next frame, after
    // which no kind counts as shown.
    EXPECT_TRUE(manager->CloseShownAd());
    Tick();
    EXPECT_EQ(recorder.events.at(2), "interstitial closed");
    EXPECT_FALSE(manager->ShownKind().has_value());
}

} // namespace
