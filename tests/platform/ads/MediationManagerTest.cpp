// Scripting the ads stand-in's main manager: readiness, failures and closes, one ending per show,
// impressions and revenue, delivery in the frame, and Engine::Reset.
#include "AdsTestSupport.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Time.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Ads;
using Strings = std::vector<std::string>;

// Each test starts with a manager whose first loads are already delivered, and drives it by
// calling Show or a script and then running frames. The recorder turns the manager's events into
// strings, so a test can compare both content and order in one list.
class MediationManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        manager = BuildManager();
        Tick(); // load results
        // Attached after the frame that delivers the load results, so the recorder starts empty
        // and tests can compare the whole list. Attached earlier, it would begin with "loaded
        // Interstitial" and "loaded Rewarded", as the last test shows.
        recorder.Attach(*manager);
    }

    // The fixture's own strong reference; the reset test drops it to prove that nothing else keeps
    // the manager alive.
    std::shared_ptr<MediationManager> manager;
    EventRecorder recorder;
};

TEST_F(MediationManagerTest, AnInterstitialIsReadyOnlyOnceTheIntervalHasPassedSinceARestartOrTheLastOne)
{
    AdsSettings::SetInterstitialInterval(10.0f);
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial)) << "nothing has started the interval yet";

    AdsSettings::RestartInterstitialInterval();
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));
    EXPECT_TRUE(manager->IsReady(AdKind::Rewarded)) << "rewarded ads are not paced";
    // The two runs bracket the 10 second interval: 9.9 s is still too early, and 9.9 + 0.2 = 10.1
    // s is past it.
    RunFor(9.9f);
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));
    RunFor(0.2f);
    ASSERT_TRUE(manager->IsReady(AdKind::Interstitial));

    manager->Show(AdKind::Interstitial);
    // Closes are not held here, so the ad ends by itself; 5 seconds is only the limit for waiting.
    ASSERT_TRUE(RunUntil([&] { return !manager->ShownKind().has_value(); }, 5.0f));
    // RunUntil stops as soon as no ad is shown, so one more frame lets a close that is still
    // queued be delivered.
    Tick();
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial)) << "the close of one starts the wait for the next";
    RunFor(10.1f);
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));

    // Real time counts: a paused game does not hold the interval.
    AdsSettings::RestartInterstitialInterval();
    Engine::Time::SetTimeScale(0.0f);
    RunFor(10.1f);
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
}

TEST_F(MediationManagerTest, ScriptedReadinessOverridesTheBehaviourPerKind)
{
    manager->ScriptReady(AdKind::Rewarded, false);
    EXPECT_FALSE(manager->IsReady(AdKind::Rewarded));
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
    // Showing a kind that is not ready still ends in an event: the failure reaches the listeners
    // in the next frame instead of the call being dropped.
    manager->Show(AdKind::Rewarded);
    Tick();
    EXPECT_EQ(recorder.events, (Strings { "rewarded failed: No ad ready" }));

    // With this behaviour an interstitial is not ready by itself. The scripted true wins over it,
    // and clearing the script uncovers the behaviour's own answer again.
    AdsSdk::SetBehaviour(AdsBehaviour::None);
    manager->ScriptReady(AdKind::Interstitial, true);
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
    manager->ClearScriptedReady(AdKind::Interstitial);
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));
}

TEST_F(MediationManagerTest, AScriptedFailureEndsOnlyTheNextShow)
{
    manager->ScriptShowFailure(AdKind::Interstitial, "Renderer crashed");
    manager->Show(AdKind::Interstitial);
    Tick();
    EXPECT_EQ(recorder.events, (Strings { "interstitial failed: Renderer crashed" }));
    EXPECT_FALSE(manager->ShownKind().has_value());
    // The scripted failure was used up by the first show, so this one opens. The failure stays at
    // index 0 of the list, which puts the opening at index 1.
    manager->Show(AdKind::Interstitial);
    Tick();
    EXPECT_EQ(recorder.events.at(1), "interstitial opening");
}

TEST_F(MediationManagerTest, HeldClosesWaitForTheScriptAndTheOutcomeDecidesTheReward)
{
    struct Case {
        RewardOutcome outcome;
        // The full list expected from the one frame after the close. An earned reward is reported
        // before the close, a skipped one not at all, and the reload comes last in both cases.
        Strings after;
    };
    const Case cases[] = {
        { RewardOutcome::Earned, { "rewarded completed", "rewarded closed", "loaded Rewarded" } },
        { RewardOutcome::Skipped, { "rewarded closed", "loaded Rewarded" } },
    };
    // While closes are held, an ad stays on screen however long the frames run, until CloseShownAd
    // ends it.
    manager->SetClosesHeld(true);
    for (const Case& c : cases) {
        // The previous case left its closing events in the list.
        recorder.events.clear();
        manager->Show(AdKind::Rewarded);
        RunFor(10.0f);
        EXPECT_EQ(recorder.events, (Strings { "rewarded opening", "revenue Rewarded" }));
        recorder.events.clear();
        EXPECT_TRUE(manager->CloseShownAd(c.outcome));
        EXPECT_FALSE(manager->CloseShownAd(c.outcome)); // nothing on screen any more
        // CloseShownAd only queues the outcome; the listeners hear of it in the next frame.
        EXPECT_TRUE(recorder.events.empty());
        Tick();
        EXPECT_EQ(recorder.events, c.after);
    }
}

TEST_F(MediationManagerTest, EachShowEndsExactlyOnceEvenWhenAskedWhileAnotherIsOnScreen)
{
    manager->SetClosesHeld(true);
    manager->Show(AdKind::Interstitial);
    // Asked while the interstitial is on screen, so this show must end as a failure without
    // disturbing the first ad. Its failure is queued behind the interstitial's opening and
    // revenue.
    manager->Show(AdKind::Rewarded);
    Tick();
    EXPECT_EQ(recorder.events,
        (Strings { "interstitial opening", "revenue Interstitial", "rewarded failed: Another ad is on screen" }));
    EXPECT_EQ(manager->ShownKind(), AdKind::Interstitial);
    manager->CloseShownAd();
    // A whole second of frames gives a second close time to appear, so the count of one means
    // something.
    RunFor(1.0f);
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "interstitial closed"), 1);
    EXPECT_EQ(manager->ShowCount(AdKind::Interstitial), 1);
    // Refused shows count too: the rewarded ad never opened, yet its count is 1.
    EXPECT_EQ(manager->ShowCount(AdKind::Rewarded), 1);
}

TEST_F(MediationManagerTest, ShowRefusesKindsThatAreNotFullScreen)
{
    manager->Show(AdKind::Banner);
    manager->Show(AdKind::Native);
    Tick();
    // A wrong kind is a caller's mistake, so it is written to the log and raises no failure event.
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(log.Contains("Ads: Show takes interstitial or rewarded ads only, not Banner."));
}

TEST_F(MediationManagerTest, ImpressionsCarryTheSourceAndGrowDepthAndRevenueAcrossKinds)
{
    // Every impression is worth 0.25, so the lifetime revenue runs 0.25, 0.5, 0.75, values a
    // double holds exactly.
    AdsSdk::SetImpressionSource("Scripted", "c1", 0.25);
    std::vector<ImpressionData> paid;
    manager->OnRevenuePaid.Add([&](const ImpressionData& impression) { paid.push_back(impression); });
    manager->SetClosesHeld(true);
    manager->Show(AdKind::Interstitial);
    Tick();
    // The interstitial must leave the screen first, or the rewarded show below would fail with
    // "Another ad is on screen".
    manager->CloseShownAd();
    // Activating the banner adds an impression between the two full-screen ones, which shows that
    // depth and revenue are shared by the kinds.
    manager->GetBannerView(BannerSize::Banner)->SetActive(true);
    manager->Show(AdKind::Rewarded);
    Tick();
    // An assertion, because the lines below index the list.
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0].kind, AdKind::Interstitial);
    EXPECT_EQ(paid[1].kind, AdKind::Banner);
    EXPECT_EQ(paid[2].kind, AdKind::Rewarded);
    for (size_t i = 0; i < paid.size(); ++i) {
        EXPECT_EQ(paid[i].network, "Scripted");
        EXPECT_EQ(paid[i].creativeId, "c1");
        EXPECT_EQ(paid[i].depth, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(paid[i].lifetimeRevenue, 0.25 * static_cast<double>(i + 1));
    }
}

TEST_F(MediationManagerTest, EventsRaisedByAHandlerWaitForTheNextFrame)
{
    manager->SetClosesHeld(true);
    // Calls Show from inside the delivery of an event. What that raises must join the queue for
    // the following frame, not the batch being delivered.
    manager->OnInterstitialClosed.Add([this] { manager->Show(AdKind::Rewarded); });
    manager->Show(AdKind::Interstitial);
    Tick();
    manager->CloseShownAd();
    // Delivers the close and the reload. The handler's rewarded opening is queued during this
    // frame and is still pending after it.
    Tick();
    EXPECT_EQ(recorder.events.back(), "loaded Interstitial");
    EXPECT_EQ(AdsSdk::PendingEventCount(), 1u); // the rewarded opening
    Tick();
    EXPECT_EQ(recorder.events.back(), "revenue Rewarded");
    EXPECT_TRUE(recorder.allInAnimatorPhase);
}

TEST_F(MediationManagerTest, AFrameWithAnAdOnScreenAndNothingQueuedAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is off under the sanitizers";
    manager->Show(AdKind::Interstitial);
    Tick(); // the opening is delivered; the close is due after the span
    // Without an ad on screen the measured frame would prove nothing about the case in the test's
    // name.
    ASSERT_EQ(manager->ShownKind(), AdKind::Interstitial);
    TestSupport::AllocationCounter::Start();
    Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

TEST_F(MediationManagerTest, EngineResetDropsManagersEventsAndSettingsAndDeliveryGoesOn)
{
    // A weak reference does not keep the manager alive, so it can tell later whether any other
    // owner is left.
    std::weak_ptr<MediationManager> weak = manager;
    manager->Show(AdKind::Interstitial); // its opening is queued, never delivered
    // Each value from here to the reset differs from its default, so a setting that the reset
    // misses fails its check below.
    AdsSdk::SetBehaviour(AdsBehaviour::Stuck);
    AdsSdk::SetFullscreenSpan(9.0);
    AdsSdk::Settings().testAdMode = true;
    AdsSdk::ScriptBuildFailure(BuildFailure::Other, "down");
    AdsSettings::SetConsent(ConsentStatus::Denied);
    AdsSettings::SetMuteAdSounds(true);
    AdsSettings::RestartInterstitialInterval();

    Engine::Reset();
    EXPECT_EQ(AdsSdk::ManagerCount(), 0u);
    EXPECT_EQ(AdsSdk::PendingEventCount(), 0u);
    EXPECT_EQ(AdsSdk::Behaviour(), AdsBehaviour::Fill);
    EXPECT_EQ(AdsSdk::FullscreenSpan(), AdsSdk::DefaultFullscreenSpan);
    EXPECT_FALSE(AdsSdk::Settings().testAdMode);
    EXPECT_EQ(AdsSdk::ScriptedBuildFailure(), BuildFailure::None);
    EXPECT_EQ(AdsSettings::Consent(), ConsentStatus::Undefined);
    EXPECT_FALSE(AdsSettings::MuteAdSounds());
    EXPECT_EQ(AdsSettings::IntervalRestartCount(), 0);
    manager.reset();
    EXPECT_TRUE(weak.expired());
    // The opening queued before the reset was dropped, not delivered late.
    EXPECT_TRUE(recorder.events.empty());

    // The stand-in is back in the frame loop: a new manager's ad opens and closes.
    auto fresh = BuildManager();
    EventRecorder after;
    // Attached before any frame runs, so this recorder also sees the two first loads.
    after.Attach(*fresh);
    fresh->Show(AdKind::Interstitial);
    // Runs just past the default span, which the reset restored, so the ad closes by itself within
    // the run.
    RunFor(static_cast<float>(AdsSdk::FullscreenSpan()) + 0.1f);
    EXPECT_EQ(after.events,
        (Strings { "loaded Interstitial", "loaded Rewarded", "interstitial opening", "revenue Interstitial",
            "interstitial closed", "loaded Interstitial" }));
    ImpressionData next = AdsSdk::NextImpression(AdKind::Banner);
    // The fresh interstitial took depth 1, so the next impression is the second.
    EXPECT_EQ(next.depth, 2); // the count started again
}

} // namespace
