// A whole scene switch frame by frame, and the ways a switch can be held, redirected, refused or
// stopped.
#include "core/ads/AdsInterop.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationResources.h"
#include "core/scenes/TransitionHandler.h"
#include "platform/engine/Time.h"
#include "tests/core/scenes/SceneSwitchFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

using ADS::Core::AdsInterop;

TEST_F(SceneSwitchTest, AWholeSwitchDarkensAsksTheOffersLoadsTheTargetAndBrightensAgain)
{
    // It answers Skipped, so it shows when offers are asked without changing the course of the
    // switch.
    auto offer = std::make_shared<RecordingOffer>("keep-awake", 80);
    SceneLoaderBase::AddOffer(offer);
    std::vector<float> progress;
    SceneLoaderBase::AddLoadProgressHandler(SceneLoaderBase::ProgressHandler([&](float p) { progress.push_back(p); }));

    auto transition = SceneLoaderBase::SwitchToScene("B", 0.5f);
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Apply TransitionHandlerMain: B"));
    EXPECT_TRUE(Events().empty()) << "the switch starts on the next frame";

    Tick();
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Prepare default transition"));
    ASSERT_EQ(Events(), std::vector<std::string> { "dark" });
    float alpha = FadeAlpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);

    // Dark after the fade-in duration: obscured, then the offers.
    ASSERT_TRUE(RunUntil([] { return IndexOf("obscured") < Events().size(); }, 1.0f));
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    // The switch starts one frame after the call and then fades for 0.5 s, so darkness is due at
    // 0.5 s plus a frame, give or take two frames.
    EXPECT_NEAR(Engine::Time::unscaledTime(), 0.5 + kFrame, 2 * kFrame);
    // The distance of one means that nothing else was recorded between the darkness and the first
    // offer. The old scene is still active at that point.
    EXPECT_EQ(IndexOf("offer keep-awake"), IndexOf("obscured") + 1);
    EXPECT_EQ(ActiveScene(), "A");
    ASSERT_FALSE(progress.empty());
    // 0.01 is the first value reported, and it comes once the screen is dark; other tests take it
    // as the start of the load.
    EXPECT_FLOAT_EQ(progress.front(), 0.01f);

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i], 1.0f);
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Load target scene: B"));
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Complete TransitionHandlerMain: B"));
    EXPECT_LT(IndexOf("active B"), Events().size());
    // The loader counts as idle as soon as the scene is in and the switch is complete, before the
    // fade has cleared. Code that needs a clear screen has to wait for "visible" as well.
    EXPECT_EQ(IndexOf("visible"), Events().size()) << "the screen is still brightening";

    ASSERT_TRUE(RunUntil([] { return IndexOf("visible") < Events().size(); }, 1.0f));
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FALSE(ServiceFade::Instance()->GetSceneObject()->ActiveSelf()) << "the fade hides once clear";
    // A refused call would hand back the running transition, so a different pointer shows that the
    // old one is no longer installed.
    EXPECT_NE(SceneLoaderBase::SwitchToScene("A"), transition) << "a new switch is accepted";
}

TEST_F(SceneSwitchTest, ASecondSwitchWhileOneRunsIsRefusedAndAnswersTheRunningOne)
{
    auto first = SceneLoaderBase::SwitchToScene("B");
    auto second = SceneLoaderBase::SwitchToScene("MainMenu");
    // The caller gets the running transition and not null, so setters chained to a refused call
    // would act on the first switch.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA There is still a transition to the scene, so the next transition is impossible!"));
    ASSERT_TRUE(RunUntilIdle());
    // The second target is dropped and not queued: the run ends in B.
    EXPECT_EQ(ActiveScene(), "B");
}

TEST_F(SceneSwitchTest, ATargetOfNoneIsRefusedWithoutAFade)
{
    // The text "None" and an empty name both count as no target. The answer is null, so a caller
    // has to check it before chaining setters.
    EXPECT_EQ(SceneLoaderBase::SwitchToScene("None"), nullptr);
    EXPECT_EQ(SceneLoaderBase::SwitchToScene(""), nullptr);
    EXPECT_EQ(log.Count("QEV SceneLoader \u25BA Switch to Null scene is impossible!"), 2u);
    // A switch does nothing before the next frame, so without this tick the empty event list would
    // prove nothing.
    Tick();
    EXPECT_TRUE(Events().empty());
}

TEST_F(SceneSwitchTest, SettersCalledInTheSameFrameTakeEffect)
{
    // The start is delayed to the next frame, which leaves time for the setters: 0.5 s becomes 0.1
    // s before the fade reads it. A fade of 0.5 s would miss the 0.2 s bound below.
    SceneLoaderBase::SwitchToScene("B", 0.5f)->FadeInDuration(0.1f).AnimationDuration(1.0f).VisibleLoading(false);
    ASSERT_TRUE(RunUntil([] { return IndexOf("obscured") < Events().size(); }, 1.0f));
    EXPECT_LT(Engine::Time::unscaledTime(), 0.2);
}

TEST_F(SceneSwitchTest, OffersAreAskedByPriorityAndTheFirstAnswerOtherThanSkippedEndsTheAsking)
{
    struct Case {
        const char* name;
        int answeringPriority; // the offer that answers ShowWithAds; 0: none does
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases {
        { "all skip", 0, { "offer 500", "offer 80", "offer 50a", "offer 50b", "offer 40", "offer -300" } },
        { "the last answers", -300, { "offer 500", "offer 80", "offer 50a", "offer 50b", "offer 40", "offer -300" } },
        { "a middle one answers", 80, { "offer 500", "offer 80" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the offers of the previous case; otherwise they would be asked again along with
        // the new six.
        SceneLoaderBase::ResetState();
        Events().clear();
        // With 80 as the answering priority, 500 skips, 80 answers ShowWithAds, and the four
        // offers below it are not asked. No offer has priority 0, so 0 makes them all skip.
        auto reply = [&](int priority) { return priority == c.answeringPriority ? OfferReply::ShowWithAds : OfferReply::Skipped; };
        // Added in a mixed order; the two of priority 50 keep the order in which they came.
        SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>("40", 40, reply(40)));
        SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>("50a", 50, reply(50)));
        SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>("-300", -300, reply(-300)));
        SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>("500", 500, reply(500)));
        SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>("50b", 50, reply(50)));
        SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>("80", 80, reply(80)));
        // Called directly, without a switch or a fade, so the event list holds the offers and
        // nothing else.
        OfferReply answer = SceneLoaderBase::CheckAllOffers("A", "B");
        EXPECT_EQ(answer, c.answeringPriority ? OfferReply::ShowWithAds : OfferReply::Skipped);
        EXPECT_EQ(Events(), c.asked);
        // The scene being left is stored as the previous one whether or not an offer answered.
        EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");
    }
}

TEST_F(SceneSwitchTest, AThrowingOfferIsLoggedAndDoesNotLeaveTheSwitchRedirected)
{
    auto thrower = std::make_shared<RecordingOffer>("thrower", 90);
    // The redirect comes before the throw on purpose: the loader then has a changed target to
    // undo. It must log the error, ask the next offer and still load B.
    thrower->onAsk = [] {
        SceneLoaderBase::SetTargetScene("Offer");
        throw std::runtime_error("broken");
    };
    SceneLoaderBase::AddOffer(thrower);
    SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>("next", 10));
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA offer runtime_error - broken"));
    // Priority 10 comes after 90, so this event shows that the asking went on past the exception.
    EXPECT_LT(IndexOf("offer next"), Events().size());
    EXPECT_EQ(ActiveScene(), "B");
}

// An offer with a scene of its own, shown after scene "A".
class OwnSceneOffer final : public SceneOfferBase {
public:
    int priority() override { return 50; }
    std::optional<std::string> OfferScene() override { return "Offer"; }
    // Hands out the address of a member, so the list is valid for as long as the offer lives.
    const SceneNames* ScenesList() override { return &_after; }

private:
    SceneNames _after { "A" };
};

// The offer replaces the target B with its own scene and B is kept as suspended. OnComplete then
// starts a second switch to the suspended scene, so two full switches run here.
TEST_F(SceneSwitchTest, ARedirectingOfferShowsItsSceneAndItsCompletionReturnsToTheSuspendedScene)
{
    auto offer = std::make_shared<OwnSceneOffer>();
    SceneLoaderBase::AddOffer(offer);
    // Priority 40 is below the redirecting offer's 50, so it would be next in turn if the asking
    // went on.
    auto later = std::make_shared<RecordingOffer>("later", 40);
    SceneLoaderBase::AddOffer(later);

    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "Offer");
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "B");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");
    EXPECT_EQ(IndexOf("offer later"), Events().size()) << "the asking ended at the redirect";
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Scene Offer redirect to Offer: OwnSceneOffer"));

    // Starts the switch back by itself; the test does not call SwitchToScene for B again.
    offer->OnComplete();
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Complete Offer and continue load: B"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A") << "the offer's own scene is never the previous one";
    // Within the interval the offer stays quiet.
    SceneLoaderBase::SwitchToScene("A");
    ASSERT_TRUE(RunUntilIdle());
    // This leaves "A", the scene the offer is listed for, so the interval is what keeps it from
    // redirecting once more.
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
}

TEST_F(SceneSwitchTest, AnOfferSceneEnteredDirectlyReturnsToThePreviousScene)
{
    auto offer = std::make_shared<OwnSceneOffer>();
    SceneLoaderBase::AddOffer(offer);
    // A direct entry is logged as a misuse but carried out. No scene was suspended on the way, so
    // completion falls back to the previous scene, A.
    SceneLoaderBase::SwitchToScene("Offer");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(log.Contains("You can't call transition to Offer! You must configure offer handler in CustomSettings scripts."));
    EXPECT_EQ(ActiveScene(), "Offer");
    offer->OnComplete();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "A");
}

TEST_F(SceneSwitchTest, QueuedLoadablesLoadOneByOneBehindTheFadeWithProgress)
{
    auto first = std::make_shared<FrameLoadable>("first", 4);
    auto second = std::make_shared<FrameLoadable>("second", 4);
    first->LoadForNextScene();
    second->LoadForNextScene();
    std::vector<float> progress;
    // The loadables' part of the progress, until the scene load starts.
    SceneLoaderBase::AddLoadProgressHandler(SceneLoaderBase::ProgressHandler([&](float p) {
        // The load of the scene reports to the same handlers, so values are kept just until the
        // second loadable has ended.
        if (IndexOf("loaded second") == Events().size())
            progress.push_back(p);
    }));

    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
    // The second routine does not start before the first has ended, so the loadables do not
    // overlap.
    ASSERT_LT(IndexOf("loaded first"), IndexOf("load second"));
    EXPECT_LT(IndexOf("obscured"), IndexOf("load first"));
    EXPECT_LT(IndexOf("loaded second"), IndexOf("active B"));
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_TRUE(second->IsLoaded());
    // Loaded entries leave the queue, so the next switch does not load them again.
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Load resources for scene count: 2"));
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Load resources for scene: second"));
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Load resources for scene done!"));
    // It rises steadily: at most one scaled second a second.
    float last = 0.0f;
    // Counts steps up. Equal or falling values are passed over, so this test does not demand a
    // progress that never drops.
    size_t rising = 0;
    for (float p : progress) {
        if (p > last) {
            // At a rate of one per second a frame may add at most kFrame; the 1e-4 allows for
            // float rounding.
            EXPECT_LE(p - last, kFrame + 1e-4f);
            ++rising;
        }
        last = p;
    }
    EXPECT_GT(rising, 4u);
}

// A loadable of known size: the switch shows its byte progress with the download message.
class SizedLoadable final : public LoadableObject {
public:
    explicit SizedLoadable(std::string id)
        : LoadableObject(std::move(id))
    {
        // 2048 bytes are the 2 Kb of the expected text, and the first quarter is 512 bytes, shown
        // as 0.5.
        content_length = 2048;
    }
    float progress() const override { return _progress; }
    std::vector<std::string> messages;

protected:
    Engine::Routine GetInstruction() override
    {
        for (int i = 1; i <= 4; ++i) {
            _progress = float(i) / 4.0f;
            co_yield nullptr;
            // Read after the yield, so the loader has had a frame to show the progress set before
            // it: the first reading belongs to 0.25 and the last to 1.
            ServiceMessage* shown = ServiceMessage::Instance();
            if (shown && shown->message && shown->message->GetSceneObject()->ActiveInHierarchy())
                messages.push_back(shown->message->text());
        }
    }

private:
    float _progress { 0.0f };
};

TEST_F(SceneSwitchTest, TheDownloadMessageShowsTheBytesInTheCurrentLanguage)
{
    struct Case {
        Languages::Language language;
        const char* message;
    };
    const Case cases[] {
        { Languages::English, " Please wait, the update is downloading." },
        { Languages::Russian, " Пожалуйста, подождите, скачивается обновление." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(), c.language);
        // A new object for each language, since one that is already loaded would not be queued
        // again.
        auto sized = std::make_shared<SizedLoadable>("sized");
        sized->LoadForNextScene();
        // The first case ends in B, so the second has to go to A for the target to differ from the
        // active scene.
        SceneLoaderBase::SwitchToScene(ActiveScene() == "B" ? "A" : "B");
        ASSERT_TRUE(RunUntilIdle());
        ASSERT_FALSE(sized->messages.empty());
        // Progress 0.25 of 2048 bytes gives "0.5/2 Kb"; the translated sentence follows the
        // numbers.
        EXPECT_EQ(sized->messages.front(), std::string("0.5/2 Kb") + c.message);
        EXPECT_EQ(sized->messages.back(), std::string("2/2 Kb") + c.message);
        EXPECT_FALSE(ServiceMessage::Instance()->message->GetSceneObject()->ActiveInHierarchy())
            << "the message is hidden once the loadables are done";
    }
}

TEST_F(SceneSwitchTest, ALoadableThatFailsIsTriedOnceAndTheSwitchGoesOn)
{
    // Its routine runs two frames and then reports that it did not finish.
    auto failing = std::make_shared<FrameLoadable>("failing", 2, false);
    failing->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle(5.0f)) << "a failing loadable must not hold the dark screen";
    // One run means no retry within the switch, although the loadable still does not read as
    // loaded.
    EXPECT_EQ(failing->runs, 1);
    EXPECT_FALSE(failing->IsLoaded());
    EXPECT_EQ(ActiveScene(), "B");
}

TEST_F(SceneSwitchTest, ARemovedLoadableDoesNotReadAsLoadedAndCanBeQueuedAgain)
{
    auto loadable = std::make_shared<FrameLoadable>("bundle", 2);
    loadable->SetNecessaryFor({});
    loadable->LoadForNextScene();
    loadable->ClearNecessaryAll();
    // Two flags part here: isDone() lets the loader pass over the entry, while IsLoaded() says
    // whether the content is really there.
    EXPECT_TRUE(loadable->isDone()) << "the loader skips a removed loadable";
    EXPECT_TRUE(loadable->IsDisposed());
    EXPECT_FALSE(loadable->IsLoaded());
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
    // Removal takes the loadable out of the offers as well as out of the queue.
    EXPECT_EQ(SceneLoaderBase::FindOffer<FrameLoadable>(), nullptr);

    // Queuing a disposed loadable brings it back into use. Had it read as loaded, the call would
    // have been turned down with the log line checked here.
    loadable->LoadForNextScene();
    EXPECT_FALSE(log.Contains("already loaded"));
    ASSERT_EQ(SceneLoaderBase::Loadables().size(), 1u);
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(loadable->IsLoaded());
    // After a real load the same call is turned down and logged.
    loadable->LoadForNextScene();
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA LoadableObject already loaded, but you try call LoadForNextScene()."));
}

TEST_F(SceneSwitchTest, ALoadableNeededForTheTargetQueuesItselfAsAnOffer)
{
    auto forB = std::make_shared<FrameLoadable>("forB", 2);
    forB->SetNecessaryFor({ "B" });
    // A switch to a scene that is not in its list comes first and must leave it alone; the next
    // one, to B, makes it load without a call to LoadForNextScene.
    SceneLoaderBase::SwitchToScene("MainMenu");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(forB->runs, 0);
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(forB->runs, 1);
    EXPECT_TRUE(forB->IsLoaded());
}

TEST_F(SceneSwitchTest, AnAdsOfferHoldsTheDarkScreenUntilNoFullScreenAdIsVisible)
{
    auto ads = std::make_shared<RecordingOffer>("ads", -300, OfferReply::ShowWithAds);
    // The ad goes up while the offer is being asked, so it is already visible when the switch
    // begins to wait.
    ads->onAsk = [] { AdsInterop::SetFullscreenAdVisible(true); };
    SceneLoaderBase::AddOffer(ads);
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([] { return IndexOf("offer ads") < Events().size(); }, 1.0f));
    // Two seconds without a close: the old scene, the running switch and the dark screen must all
    // hold.
    RunFor(2.0f);
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    // A repeated write of the same value must not be taken for a close.
    AdsInterop::SetFullscreenAdVisible(true);
    RunFor(0.5f);
    EXPECT_EQ(ActiveScene(), "A") << "a write of true does not continue";
    // The close continues the switch within this call, as the log check shows before another frame
    // has run.
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Continue transition after all offers done"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
    // A late second close. If the wait had left its handler behind, the handler would log that the
    // continuation was ignored.
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_FALSE(log.Contains("was ignored since the load already started")) << "the ads handler left with the wait";
}

TEST_F(SceneSwitchTest, AFullScreenAdThatNeverClosesHoldsTheSwitchOnlyUntilTheWaitLimit)
{
    auto ads = std::make_shared<RecordingOffer>("ads", -300, OfferReply::ShowWithAds);
    ads->onAsk = [] { AdsInterop::SetFullscreenAdVisible(true); };
    SceneLoaderBase::AddOffer(ads);
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([] { return IndexOf("offer ads") < Events().size(); }, 1.0f));
    // Taken when the offer is asked, because the limit runs from the wait and not from the start
    // of the switch.
    const double waitStart = Engine::Time::unscaledTime();
    // Stops one second short of the limit: with the 60 s named in the log line, the screen has
    // been held dark for about 59 s.
    RunFor(TransitionHandler::fullscreen_ad_wait_limit - 1.0f);
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);

    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "B"; }, 5.0f));
    EXPECT_GE(Engine::Time::unscaledTime() - waitStart, TransitionHandler::fullscreen_ad_wait_limit);
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA The full-screen ad did not report its close within 60 s; "
                             "the transition goes on without it."));
    // Giving up also clears the visible flag.
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible()) << "the next switch must not wait for the same ad";
    // Leaves time for the brightening, which is still running when scene B becomes active.
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(SceneSwitchTest, AnAdThatClosesInTimeLeavesNoWaitLimitBehind)
{
    auto ads = std::make_shared<RecordingOffer>("ads", -300, OfferReply::ShowWithAds);
    ads->onAsk = [] { AdsInterop::SetFullscreenAdVisible(true); };
    SceneLoaderBase::AddOffer(ads);
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([] { return IndexOf("offer ads") < Events().size(); }, 1.0f));
    // Closes at once, well inside the limit, so the wait ends the normal way and its time limit
    // has to end with it.
    AdsInterop::SetFullscreenAdVisible(false);
    ASSERT_TRUE(RunUntilIdle());
    // A later ad on screen (a rewarded video in the new scene) is not cut short by the old wait.
    AdsInterop::SetFullscreenAdVisible(true);
    // Runs past the full limit. A timer left over from the first wait would have fired by now and
    // cleared the flag of the new ad.
    RunFor(TransitionHandler::fullscreen_ad_wait_limit + 1.0f);
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    EXPECT_FALSE(log.Contains("did not report its close"));
}

TEST_F(SceneSwitchTest, TheScreenStaysDarkForTheMinimumTransitionTime)
{
    double loadStart = 0.0;
    SceneLoaderBase::AddLoadProgressHandler(SceneLoaderBase::ProgressHandler([&](float p) {
        // The exact comparison works because the loader reports this start value as it is, without
        // computing it. The time therefore marks the dark screen and not the call.
        if (p == 0.01f)
            loadStart = Engine::Time::unscaledTime();
    }));
    // The 2 s are counted from the start of the load, so the fade-in of 0.2 s is not part of them.
    SceneLoaderBase::SwitchToScene("B", 0.2f)->AnimationDuration(2.0f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_GT(loadStart, 0.0);
    EXPECT_GE(Engine::Time::unscaledTime() - loadStart, 2.0 - 1e-3);
    // The upper bound keeps the minimum from growing into an extra delay: a near-empty scene may
    // take at most six frames more.
    EXPECT_LT(Engine::Time::unscaledTime() - loadStart, 2.0 + 6 * kFrame);
}

TEST_F(SceneSwitchTest, HeldSceneActivationKeepsTheScreenDarkUntilAllowed)
{
    auto transition = SceneLoaderBase::SwitchToScene("B", 0.2f);
    // Set before the first frame of the switch, so the hold is in place when the scene load
    // begins.
    transition->AllowSceneActivation(false);
    RunFor(2.0f);
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    // The call without an argument lifts the hold, and the same transition goes on to the end.
    transition->AllowSceneActivation();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
}

TEST_F(SceneSwitchTest, AMissingTargetFallsBackToTheFirstScene)
{
    SceneLoaderBase::SwitchToScene("Nowhere");
    ASSERT_TRUE(RunUntilIdle());
    // The fallback is the first scene from the settings and not "A", the scene the switch came
    // from.
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SceneSwitchTest, AMissingFirstSceneGivesTheScreenBackAndLaterSwitchesWork)
{
    // With the fallback missing as well, the switch has no scene to go to and must end by itself
    // in the old one.
    QEVSettings::settings().first_scene_name = "Missing";
    SceneLoaderBase::SwitchToScene("Nowhere");
    ASSERT_TRUE(RunUntilIdle(3.0f)) << "the failed switch must not stay installed";
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA First scene Missing are not found."));
    EXPECT_EQ(ActiveScene(), "A");
    ASSERT_TRUE(RunUntil([] { return FadeAlpha() == 0.0f; }, 1.0f)) << "the screen is not left dark";
    // A failed switch that stayed installed would refuse this call, and the run would not reach B.
    ASSERT_NE(SceneLoaderBase::SwitchToScene("B"), nullptr);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
}

TEST_F(SceneSwitchTest, AStoppedTransitionRunsNoneOfItsOldSteps)
{
    auto offer = std::make_shared<RecordingOffer>("ads", 10, OfferReply::ShowWithAds);
    SceneLoaderBase::AddOffer(offer);
    auto stopped = SceneLoaderBase::SwitchToScene("B");
    RunFor(0.2f); // darkening
    // Stops in the middle of the fade-in. The alpha goes to 0 at once, without a brightening over
    // several frames.
    TransitionHandler::Stop();
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Stop transition action"));
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f) << "the screen is visible at once";
    EXPECT_EQ(IndexOf("offer ads"), Events().size()) << "the interrupted fade did not go on to the offers";
    EXPECT_EQ(IndexOf("obscured"), Events().size());

    // A stopped transition that was waiting for an ad does not continue when the ad closes.
    SceneLoaderBase::ResetState();
    SceneLoaderBase::AddOffer(offer);
    auto waiting = SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([] { return IndexOf("offer ads") < Events().size(); }, 1.0f));
    TransitionHandler::Stop();
    // The close arrives after the stop. Scene "A" must stay, because the wait belonged to a
    // transition that is finished.
    AdsInterop::SetFullscreenAdVisible(false);
    RunFor(1.0f);
    EXPECT_EQ(ActiveScene(), "A");
    // The test's own pointer keeps the stopped transition readable after the loader has let go of
    // it.
    EXPECT_TRUE(waiting->IsFinished());
}

TEST_F(SceneSwitchTest, AStaleTransitionDoesNotClearANewerOne)
{
    auto old = SceneLoaderBase::SwitchToScene("B");
    RunFor(0.1f);
    TransitionHandler::Stop();
    auto newer = SceneLoaderBase::SwitchToScene("MainMenu");
    ASSERT_NE(newer, old);
    // Both ways for a transition to report its end are tried with the old one. The loader has to
    // compare it with the installed one, or the newer switch would be lost halfway.
    SceneLoaderBase::CompleteTransition(old.get());
    old->Complete();
    EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), newer);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SceneSwitchTest, AFrameInTheMiddleOfAFadeAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is not available in this build";
    // A long fade, so that 0.3 s in the alpha is still changing and the measured frame does real
    // fading work.
    SceneLoaderBase::SwitchToScene("B", 1.0f);
    RunFor(0.3f);
    ASSERT_GT(FadeAlpha(), 0.0f);
    ASSERT_LT(FadeAlpha(), 1.0f);
    TestSupport::AllocationCounter::Start();
    Tick();
    // Counting stops before the check, so what the test macros allocate is not counted.
    size_t allocations = TestSupport::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0u) << "darkening";
    // The brightening at the end, once the new scene is in.
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "B" && FadeAlpha() < 0.9f && FadeAlpha() > 0.1f; }));
    TestSupport::AllocationCounter::Start();
    Tick();
    allocations = TestSupport::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0u) << "brightening";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
}

TEST_F(SceneSwitchTest, AFrameThatLoadsAQueuedLoadableWithProgressAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is not available in this build";
    // Sixty frames keep the loadable busy beyond the warm-up, so the counted frame falls inside
    // its load.
    auto slow = std::make_shared<FrameLoadable>("slow", 60);
    slow->LoadForNextScene();
    float shown = 0.0f;
    // The handler just stores a number, so it adds no allocation of its own to the counted frame.
    SceneLoaderBase::AddLoadProgressHandler(SceneLoaderBase::ProgressHandler([&](float p) { shown = p; }));
    SceneLoaderBase::SwitchToScene("B", 0.2f);
    ASSERT_TRUE(RunUntil([] { return IndexOf("load slow") < Events().size(); }));
    RunFor(0.1f);
    TestSupport::AllocationCounter::Start();
    Tick();
    size_t allocations = TestSupport::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0u);
    // Any value above the 0.01 start shows that progress was reported while the loadable ran.
    EXPECT_GT(shown, 0.01f) << "the progress handlers were told";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "B");
}

TEST_F(SceneSwitchTest, InTheZeroSceneTheLoaderSwitchesToTheFirstSceneAndLoadsTheZeroSceneLoadables)
{
    // Replaces the start in "A" made by the fixture; the steps below depend on the active scene
    // being the zero scene.
    ASSERT_TRUE(Engine::LoadFirstScene("InitScene"));
    auto text = std::make_shared<FrameLoadable>("language text", 3);
    text->LoadOnZeroScene();
    EXPECT_EQ(text->runs, 0) << "in InitScene it waits for the first switch";
    // Schedules the first switch and does not start it, so the loader is still idle until the next
    // frame.
    SceneLoaderBase::StaticAwake();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    Tick();
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "switched at the end of the first frame";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // The waiting loadable was taken along by the first switch, once.
    EXPECT_EQ(text->runs, 1);
    EXPECT_TRUE(text->IsLoaded());
}

TEST_F(SceneSwitchTest, LoadOnZeroSceneOutsideTheZeroSceneLoadsAtOnceAndTheSwitchWaitsForIt)
{
    auto text = std::make_shared<FrameLoadable>("language text", 30);
    text->LoadOnZeroScene();
    // Outside the zero scene the routine starts within the call, before a frame has passed.
    EXPECT_EQ(text->runs, 1);
    EXPECT_TRUE(text->IsLoading());
    // A short fade, so the dark screen comes early and the switch meets a load that is already
    // under way.
    SceneLoaderBase::SwitchToScene("B", 0.05f);
    ASSERT_TRUE(RunUntilIdle());
    // Still one run: the switch waits for the running load and does not start a second one.
    EXPECT_EQ(text->runs, 1);
    EXPECT_TRUE(text->IsLoaded());
    EXPECT_GT(IndexOf("active B"), IndexOf("loaded language text"));
}

} // namespace
} // namespace SceneTest
