// The ads manager where an ad outlives a refused request, the SDK misbehaves, or the game was
// muted before the SDK started.
#include "core/scenes/SceneLoaderBase.h"
#include "tests/core/scenes/SceneSwitchFixture.h"
#include "tests/services/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace ServicesTest {
namespace {

using Engine::LogLevel;

// Scripts refusals, exceptions and repeated end events on the SDK's manager, then checks that the
// screen flag, the close events and the callers' actions still agree. Where closes are held, an ad
// stays up until CloseShownAd, and Tick delivers what the ads manager queued for the next frame.
// Passes that need a new SDK call Engine::Reset, then set up the next-frame agent and the recorder
// again. A second fixture runs a refused interstitial inside a simulated scene transition, which
// depends on the close event to finish.
class AdsFaultTest : public AdsTest { };

TEST_F(AdsFaultTest, AGameMutedBeforeTheSdkStartedKeepsItsAdsMuted)
{
    // Set while no manager exists, so the build itself has to carry the mute over to the SDK's
    // settings.
    AdsInterop::SetMuteSounds(true);
    BuildManager();
    EXPECT_TRUE(Ads::AdsSettings::MuteAdSounds());
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Call Mute Sounds Changed to True"));
    AdsInterop::SetMuteSounds(false);
    EXPECT_FALSE(Ads::AdsSettings::MuteAdSounds()) << "later changes still follow";
}

TEST_F(AdsFaultTest, ARefusedRequestLeavesAnAdThatStartedMeanwhileAlone)
{
    struct Case {
        const char* name;
        // Picks the kind that is refused. The ad that starts afterwards is rewarded in both cases,
        // so with true the refusal and the running ad share one close event.
        bool refusedIsRewarded;
    };
    for (Case c : { Case { "refused interstitial", false }, Case { "refused rewarded", true } }) {
        SCOPED_TRACE(c.name);
        Ads::MediationManager& manager = BuildManager();
        // Keeps the second ad on screen through the next Tick, so a close heard there can only be
        // the refusal's.
        manager.SetClosesHeld(true);
        int refusedFails = 0;
        if (c.refusedIsRewarded) {
            manager.ScriptReady(Ads::AdKind::Rewarded, false);
            EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(nullptr, AdsManager::Action([&] { ++refusedFails; })));
            // Lifts the forced "not ready" before the second request, which asks for the same kind
            // and would otherwise be refused too.
            manager.ClearScriptedReady(Ads::AdKind::Rewarded);
        } else {
            manager.ScriptReady(Ads::AdKind::Interstitial, false);
            AdsManager::ShowInterstitial();
        }
        // In the same frame another request starts a rewarded ad.
        int successes = 0;
        int fails = 0;
        ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(AdsManager::Action([&] { ++successes; }), AdsManager::Action([&] { ++fails; })));
        // Drops the shown event, leaving only what the next frame raises for the exact comparison.
        events.clear();
        Tick();
        EXPECT_EQ(events, Strings { c.refusedIsRewarded ? "rewarded closed" : "interstitial closed" }) << "the refusal's own close";
        EXPECT_TRUE(AdsInterop::isFullscreenAdVisible()) << "the rewarded ad is still on screen";
        EXPECT_EQ(refusedFails, c.refusedIsRewarded ? 1 : 0);
        EXPECT_EQ(successes + fails, 0) << "the ad on screen keeps its actions";

        manager.CloseShownAd(Ads::RewardOutcome::Earned);
        Tick();
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(fails, 0);
        // Checked again after the running ad's own close: the refused request's action must have
        // left the list by then, or it would count 2.
        EXPECT_EQ(refusedFails, c.refusedIsRewarded ? 1 : 0);
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
        Engine::Reset(); // a fresh manager and SDK for the next case
        QEV::NextFrameCall::EnsureAgent();
        // Subscribes afresh for the next pass. The exact event lists above rely on the reset
        // having dropped the earlier subscriptions, as a doubled one would record each event
        // twice.
        Record();
    }
}

TEST_F(AdsFaultTest, ARewardedRequestWhileAnInterstitialIsOnScreenIsRefusedAndNeverPaidLater)
{
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    AdsManager::ShowInterstitial();
    int staleSuccesses = 0;
    int staleFails = 0;
    // Both actions have to leave with this refusal. If the success action stayed listed, the
    // reward earned further down would run it.
    EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(
        AdsManager::Action([&] { ++staleSuccesses; }), AdsManager::Action([&] { ++staleFails; })));
    Tick();
    EXPECT_EQ(staleFails, 1) << "refused: failed on the next frame";
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    manager.CloseShownAd();
    Tick();

    int successes = 0;
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(AdsManager::Action([&] { ++successes; }), nullptr));
    manager.CloseShownAd(Ads::RewardOutcome::Earned);
    Tick();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(staleSuccesses, 0) << "an interstitial's request is never paid by a later rewarded ad";
    EXPECT_EQ(staleFails, 1);
    // Two rewarded requests but one SDK show: the refused one did not get as far as the SDK.
    EXPECT_EQ(manager.ShowCount(Ads::AdKind::Rewarded), 1);
}

TEST_F(AdsFaultTest, AThrowingShowCallFreesTheScreenAtOnceAndClosesOnTheNextFrame)
{
    struct Case {
        const char* name;
        Ads::AdKind kind;
        const char* closed;
    };
    for (Case c : { Case { "interstitial", Ads::AdKind::Interstitial, "interstitial closed" },
             Case { "rewarded", Ads::AdKind::Rewarded, "rewarded closed" } }) {
        SCOPED_TRACE(c.name);
        Ads::MediationManager& manager = BuildManager();
        // The scripted exception is used up by one show, which is why the second show at the end
        // of the pass can succeed.
        manager.ScriptShowThrow(c.kind, "bridge broke");
        events.clear();
        int fails = 0;
        bool taken = c.kind == Ads::AdKind::Interstitial
            ? AdsManager::ShowInterstitial(false)
            : AdsManager::TryShowRewardedVideoAd(nullptr, AdsManager::Action([&] { ++fails; }));
        EXPECT_FALSE(taken);
        // Read before any Tick, so the flag has to drop inside the failing call and not with the
        // close on the next frame.
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
        const std::string line = std::string("QEV ADS \u25BA Show ") + (c.kind == Ads::AdKind::Rewarded ? "Rewarded" : "Interstitial")
            + ": runtime_error: bridge broke";
        EXPECT_EQ(log.Count(line, LogLevel::Exception), 1u);
        // Runs well past the next frame so that a second close, if one were queued, would be
        // counted as well.
        RunFor(1.0f);
        EXPECT_EQ(CountOf(c.closed), 1u);
        EXPECT_EQ(fails, c.kind == Ads::AdKind::Rewarded ? 1 : 0);
        EXPECT_TRUE(AdsManager::ShowInternal(AdKind(c.kind), AdsManager::current())) << "the next show works";
        Engine::Reset();
        QEV::NextFrameCall::EnsureAgent();
        Record();
    }
}

TEST_F(AdsFaultTest, TheSdkEndingOneShowTwiceRaisesOneClose)
{
    Ads::MediationManager& manager = BuildManager();
    manager.SetClosesHeld(true);
    ASSERT_TRUE(AdsManager::ShowInterstitial(false));
    // The two callbacks are invoked by hand. The failure ends the show and raises the close at
    // once, without a Tick; the closed callback then finds no interstitial on screen and is only
    // logged.
    manager.OnInterstitialFailedToShow.Invoke("Renderer crashed");
    manager.OnInterstitialClosed.Invoke();
    EXPECT_EQ(CountOf("interstitial closed"), 1u);
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Interstitial Ad closed ignored: no Interstitial Ad on screen"));

    manager.CloseShownAd(); // the stand-in's own close of that show comes late and is ignored too
    Tick();
    EXPECT_EQ(CountOf("interstitial closed"), 1u);

    int fails = 0;
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(nullptr, AdsManager::Action([&] { ++fails; })));
    // The failure comes first and runs the fail action. The completion and the close that follow
    // belong to a show already ended, so they must add neither a reward nor a second close.
    manager.OnRewardedFailedToShow.Invoke("Renderer crashed");
    manager.OnRewardedCompleted.Invoke();
    manager.OnRewardedClosed.Invoke();
    EXPECT_EQ(CountOf("rewarded closed"), 1u);
    EXPECT_EQ(CountOf("rewarded complete"), 0u) << "no reward after the end";
    EXPECT_EQ(fails, 1);
}

// The game's simulated transitions pass the interstitial as their ads step and wait for the next
// write of "no full-screen ad": a refusal must still send it.
class AdsTransitionTest : public SceneTest::SceneSwitchTest { };

TEST_F(AdsTransitionTest, ASimulatedTransitionWhoseInterstitialIsRefusedGoesOn)
{
    struct Case {
        const char* name;
        // The case without a manager has to run first, because nothing removes the manager once
        // the other case has created it.
        bool buildManager;
    };
    for (Case c : { Case { "no manager", false }, Case { "not ready", true } }) {
        SCOPED_TRACE(c.name);
        if (c.buildManager) {
            AdsManager::CreateManager();
            AdsManager::current()->ScriptReady(Ads::AdKind::Interstitial, false);
        }
        int closes = 0;
        QEV::Connection closed = AdsManager::OnInterstitialClosed().Connect([&] { ++closes; });
        bool changed = false;
        // The interstitial is refused in both cases, so no ad appears that could end the wait. The
        // close queued by the refusal is what lets the transition reach its change action.
        SceneTest::SceneLoaderBase::SimulateTransition(
            SceneTest::SceneLoaderBase::Action([&] { changed = true; }), SceneTest::SceneLoaderBase::Action(&AdsManager::ShowInterstitial), 0.1f);
        ASSERT_TRUE(RunUntilIdle(3.0f));
        EXPECT_TRUE(changed);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
        // The handler captures this pass's counter by reference and must be gone before the
        // counter is.
        closed.Disconnect();
    }
}

} // namespace
} // namespace ServicesTest
