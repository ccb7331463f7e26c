// Interstitial and rewarded requests of the ads manager: what ShowInternal answers, that every
// request ends in one close, and who gets paid.
#include "tests/services/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace ServicesTest {
namespace {

using Engine::LogLevel;
using QEV::ADS::BannerPosition;

// Sends interstitial and rewarded requests through the ads manager and compares the answer, the
// log, the screen flag, the recorded events and the actions run. Tables list the expected result
// for each state, and a parameterised suite crosses the public request calls with the ways a
// request can end. A refused request reports its close on the next frame, so the tests look once
// right after the call and again after Tick or RunFor. With closes held, an ad stays up until
// CloseShownAd ends it with a chosen outcome.
class AdsRequestTest : public AdsTest { };

// ---- ShowInternal -------------------------------------------------------------------------------

TEST_F(AdsRequestTest, ShowInternalAnswersByKindVisibilityManagerAndReadiness)
{
    struct Case {
        const char* name;
        AdKind kind;
        bool adVisible;
        // False passes a null manager to ShowInternal; the SDK's manager itself stays built for
        // the whole table.
        bool withManager;
        bool ready;
        // True means a full-screen ad is up, not that this call started one: the "visible" row
        // answers true with 0 SDK shows.
        bool answer;
        const char* line; // empty: nothing logged by the request
        LogLevel level;
        bool flagAfter;
        const char* shownEvent; // empty: none
        int sdkShows;
    };
    const Case cases[] = {
        { "banner", AdKind::Banner, false, true, true, false, "", LogLevel::Info, false, "", 0 },
        { "native", AdKind::Native, false, true, true, false, "", LogLevel::Info, false, "", 0 },
        { "visible", AdKind::Interstitial, true, true, true, true, "QEV ADS \u25BA Show Interstitial failed: Fullscreen Ad already visible",
            LogLevel::Error, true, "", 0 },
        { "no manager", AdKind::Interstitial, false, false, true, false,
            "QEV ADS \u25BA Show Interstitial failed: Ads Manager bridge not created", LogLevel::Error, false, "", 0 },
        { "not ready", AdKind::Rewarded, false, true, false, false, "QEV ADS \u25BA Show Rewarded failed. Ad not ready.",
            LogLevel::Info, false, "", 0 },
        { "interstitial", AdKind::Interstitial, false, true, true, true, "QEV ADS \u25BA Call Show Interstitial", LogLevel::Info,
            true, "interstitial shown", 1 },
        { "rewarded", AdKind::Rewarded, false, true, true, true, "QEV ADS \u25BA Call Show Rewarded", LogLevel::Info, true,
            "rewarded shown", 1 },
    };
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the ad left by the row before. Closes are held, so the "interstitial" row's ad
        // would otherwise still be up when the "rewarded" row runs.
        manager.CloseShownAd();
        Tick();
        // Written after the close and its Tick, so that ending the earlier ad cannot overwrite the
        // state this row asks for.
        AdsInterop::SetFullscreenAdVisible(c.adVisible);
        manager.ScriptReady(Ads::AdKind::Interstitial, c.ready);
        manager.ScriptReady(Ads::AdKind::Rewarded, c.ready);
        // Show counts add up over the rows, so each row compares the difference: the last row
        // starts with 1 show behind it and must add 1.
        const int showsBefore = manager.ShowCount(Ads::AdKind::Interstitial) + manager.ShowCount(Ads::AdKind::Rewarded);
        events.clear();
        log.Clear();

        EXPECT_EQ(AdsManager::ShowInternal(c.kind, c.withManager ? AdsManager::current() : nullptr), c.answer);
        if (*c.line) {
            EXPECT_EQ(log.Count(c.line, c.level), 1u);
        } else {
            // Each request line in the table contains "Show ", so a count of 0 means the banner
            // and native requests were turned away silently.
            EXPECT_EQ(log.Count("Show "), 0u);
        }
        EXPECT_EQ(AdsInterop::isFullscreenAdVisible(), c.flagAfter);
        EXPECT_EQ(events, *c.shownEvent ? Strings { c.shownEvent } : Strings {});
        EXPECT_EQ(manager.ShowCount(Ads::AdKind::Interstitial) + manager.ShowCount(Ads::AdKind::Rewarded) - showsBefore, c.sdkShows);
        Tick();
        EXPECT_EQ(CountOf("interstitial closed") + CountOf("rewarded closed"), 0u) << "ShowInternal queues no close";
        // The "visible" row raises the flag with no ad behind it, so no close would lower it
        // again.
        AdsInterop::SetFullscreenAdVisible(false);
    }
}

TEST_F(AdsRequestTest, WithoutAViewTheBannerAnswersItsDefaults)
{
    // BuildManager is not called here, so these answers have to come without a manager or a banner
    // view.
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
    EXPECT_EQ(AdsManager::GetAdSize(), QEV::ADS::BannerSize::Banner);
    EXPECT_EQ(AdsManager::GetBannerSizeInPX(), Engine::Vector2 {});
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Banner));
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
}

// ---- One close per request ----------------------------------------------------------------------

enum class Request { Interstitial, Rewarded, RewardedWithActions };
// FailsToShow lets the SDK take the show and then report a failure, while Closes lets the ad run
// and end by itself.
enum class Situation { NoManager, NotReady, FailsToShow, Closes };

// Each parameter pairs one way of requesting with one way of ending, and the test body derives the
// expected event and fail count from the pair.
class OneClosePerRequest : public AdsTest, public ::testing::WithParamInterface<std::tuple<Request, Situation>> { };

TEST_P(OneClosePerRequest, EveryRequestEndsInExactlyOneCloseWithTheScreenFree)
{
    const auto [request, situation] = GetParam();
    const bool rewarded = request != Request::Interstitial;
    const Ads::AdKind kind = rewarded ? Ads::AdKind::Rewarded : Ads::AdKind::Interstitial;
    const std::string closed = rewarded ? "rewarded closed" : "interstitial closed";
    // Without the build there is no bridge to the SDK, and the request still has to produce its
    // close.
    if (situation != Situation::NoManager) {
        Ads::MediationManager& manager = BuildManager();
        if (situation == Situation::NotReady)
            manager.ScriptReady(kind, false);
        if (situation == Situation::FailsToShow)
            manager.ScriptShowFailure(kind, "No fill here");
    }
    // Only the form with actions can raise this. The other two are judged by their close event
    // alone.
    int fails = 0;
    switch (request) {
    case Request::Interstitial: AdsManager::ShowInterstitial(); break;
    case Request::Rewarded: AdsManager::ShowRewardedVideoAd(); break;
    case Request::RewardedWithActions:
        AdsManager::TryShowRewardedVideoAd(nullptr, AdsManager::Action([&] { ++fails; }));
        break;
    }
    EXPECT_EQ(CountOf(closed), 0u) << "never inside the request";
    // Closes are not held in this test, so this also gives a shown ad time to end by itself, and a
    // surplus close time to turn up.
    RunFor(3.0f);
    EXPECT_EQ(CountOf(closed), 1u);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    if (request == Request::RewardedWithActions) {
        // With Closes the ad runs to its reward and the fail action stays unused; the other three
        // situations each run it once.
        EXPECT_EQ(fails, situation == Situation::Closes ? 0 : 1) << "the fill pays its reward";
    }
    if (situation == Situation::NoManager) {
        EXPECT_TRUE(log.Contains("failed: Ads Manager bridge not created"));
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Request, Situation>>& info)
{
    // Both arrays are indexed by the enumerators' values, so they must keep the order of Request
    // and Situation. Request::Rewarded (1) with Situation::NotReady (1) gives
    // "ShowRewardedVideoAd_NotReady".
    static const char* const requests[] = { "ShowInterstitial", "ShowRewardedVideoAd", "TryShowRewardedVideoAd" };
    static const char* const situations[] = { "NoManager", "NotReady", "FailsToShow", "Closes" };
    return std::string(requests[int(std::get<0>(info.param))]) + "_" + situations[int(std::get<1>(info.param))];
}

// Three requests times four situations give 12 tests.
INSTANTIATE_TEST_SUITE_P(AdsRequests, OneClosePerRequest,
    ::testing::Combine(::testing::Values(Request::Interstitial, Request::Rewarded, Request::RewardedWithActions),
        ::testing::Values(Situation::NoManager, Situation::NotReady, Situation::FailsToShow, Situation::Closes)),
    &CaseName);

TEST_F(AdsRequestTest, ARefusedInterstitialClosesOnTheNextFrameOnly)
{
    AdsManager::ShowInterstitial();
    EXPECT_TRUE(events.empty());
    Tick();
    EXPECT_EQ(events, Strings { "interstitial closed" });
    // The list must stay the same over a further second, which shows that the queued close does
    // not repeat.
    RunFor(1.0f);
    EXPECT_EQ(events, Strings { "interstitial closed" });
}

TEST_F(AdsRequestTest, AnInterstitialRequestedWhileARewardedAdIsOnScreenHearsOnlyALaterInterstitialClose)
{
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
    events.clear();
    // Answers true because some full-screen ad is visible, and so queues no close of its own. A
    // caller waiting for an interstitial close gets none from this request, not even when the
    // rewarded ad ends.
    EXPECT_TRUE(AdsManager::ShowInterstitial(false));
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Show Interstitial failed: Fullscreen Ad already visible"));
    RunFor(1.0f);
    EXPECT_EQ(CountOf("interstitial closed"), 0u);
    EXPECT_EQ(manager.ShowCount(Ads::AdKind::Interstitial), 0);
    manager.CloseShownAd(Ads::RewardOutcome::Skipped);
    Tick();
    EXPECT_EQ(events, Strings { "rewarded closed" });
}

// ---- The one-shot lists -------------------------------------------------------------------------

TEST_F(AdsRequestTest, TheRewardIsPaidOnlyWhenEarnedAndEachActionRunsAtMostOnce)
{
    // EarnedClose and EarlyClose differ only in the outcome given to CloseShownAd. Refused and
    // InterstitialOnScreen do not reach a rewarded show.
    enum class Ending { EarnedClose, EarlyClose, FailToShow, Refused, InterstitialOnScreen };
    struct Case {
        const char* name;
        Ending ending;
        int successes;
        int fails;
        // Compared as a whole and in order, so the completion has to come before the close, and a
        // refused request must leave no shown event.
        Strings after; // events from the request on
    };
    const Case cases[] = {
        { "watched to the end", Ending::EarnedClose, 1, 0, { "rewarded shown", "rewarded complete", "rewarded closed" } },
        { "closed early", Ending::EarlyClose, 0, 1, { "rewarded shown", "rewarded closed" } },
        { "failed to show", Ending::FailToShow, 0, 1, { "rewarded shown", "rewarded closed" } },
        { "not ready", Ending::Refused, 0, 1, { "rewarded closed" } },
        { "interstitial on screen", Ending::InterstitialOnScreen, 0, 1, { "rewarded closed" } },
    };
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the "not ready" row, so that the last row is refused because of the interstitial
        // and not for lack of a loaded ad.
        manager.ClearScriptedReady(Ads::AdKind::Rewarded);
        if (c.ending == Ending::Refused)
            manager.ScriptReady(Ads::AdKind::Rewarded, false);
        if (c.ending == Ending::FailToShow)
            manager.ScriptShowFailure(Ads::AdKind::Rewarded, "Renderer crashed");
        // Put up before the events are cleared, which keeps the interstitial's own shown event out
        // of the comparison.
        if (c.ending == Ending::InterstitialOnScreen) {
            AdsManager::ShowInterstitial();
            Tick();
        }
        const int restartsBefore = Ads::AdsSettings::IntervalRestartCount();
        events.clear();
        int successes = 0;
        int fails = 0;
        // Starts as true so that the check for FailToShow passes only if the close handler ran and
        // saw the flag already down.
        bool flagAtClose = true;
        QEV::Connection atClose = AdsManager::OnRewardedClosed().Connect([&] { flagAtClose = AdsInterop::isFullscreenAdVisible(); });
        const bool taken = AdsManager::TryShowRewardedVideoAd(
            AdsManager::Action([&] { ++successes; }), AdsManager::Action([&] { ++fails; }));
        EXPECT_EQ(taken, c.ending != Ending::Refused && c.ending != Ending::InterstitialOnScreen);
        EXPECT_EQ(fails, 0) << "never inside the request";
        // A refusal or a failed show reaches its fail action by this frame; an ad that did start
        // is still held open.
        Tick();
        if (c.ending == Ending::EarnedClose || c.ending == Ending::EarlyClose) {
            EXPECT_EQ(successes + fails, 0) << "nothing before the ad ends";
            manager.CloseShownAd(c.ending == Ending::EarnedClose ? Ads::RewardOutcome::Earned : Ads::RewardOutcome::Skipped);
            Tick();
            EXPECT_EQ(Ads::AdsSettings::IntervalRestartCount(), restartsBefore + 1) << "the interval restarts at the close";
        }
        if (c.ending == Ending::FailToShow) {
            EXPECT_FALSE(flagAtClose) << "the screen is free before the close is heard";
        }
        if (c.ending == Ending::InterstitialOnScreen) {
            EXPECT_TRUE(flagAtClose) << "the interstitial is still on screen";
            // The refusal's rewarded close is already recorded, so the interstitial's close comes
            // last and can be popped to leave the expected list.
            manager.CloseShownAd();
            Tick();
            events.pop_back(); // its close
        }
        // Gives a repeated action or event time to show up before the final counts.
        RunFor(1.0f);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(fails, c.fails);
        EXPECT_EQ(events, c.after);
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
        // The handler writes to this pass's local flag, so it must not outlive the pass.
        atClose.Disconnect();
    }
}

TEST_F(AdsRequestTest, ARequestJoiningTheRewardedAdOnScreenIsPaidWithIt)
{
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    int first = 0;
    int second = 0;
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(AdsManager::Action([&] { ++first; }), nullptr));
    // Unlike a request made over an interstitial, this one is accepted: its action joins the list
    // of the ad already on screen, with no second SDK show. The one earned close then runs both
    // success actions.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(AdsManager::Action([&] { ++second; }), nullptr));
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Rewarded video ad already displayed, subscribed to current shown."));
    EXPECT_EQ(manager.ShowCount(Ads::AdKind::Rewarded), 1);
    manager.CloseShownAd(Ads::RewardOutcome::Earned);
    Tick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace ServicesTest
