// Simulated transitions: the same fade without a scene change, with an optional ads step.
#include "core/ads/AdsInterop.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/services/NextFrameCall.h"
#include "tests/core/scenes/SceneSwitchFixture.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

using ADS::Core::AdsInterop;

TEST_F(SceneSwitchTest, ASimulatedTransitionHandsOverInsideTheSceneAfterTheAdClosed)
{
    // The value -1 means the action never ran, so the final check for 0 fails both when the action
    // is skipped and when it runs while the level still counts as loading (1).
    int changedWhileLoading = -1;
    auto changed = SceneLoaderBase::Action([&] {
        Events().push_back("changed");
        changedWhileLoading = SceneLoaderBase::IsLoadingLevel() ? 1 : 0;
    });
    // An ads step that cannot show an ad: it reports the ad closed on the next frame.
    auto ads = SceneLoaderBase::Action([] {
        Events().push_back("ads step");
        NextFrameCall::Add(NextFrameCall::Action([] { AdsInterop::SetFullscreenAdVisible(false); }));
    });
    auto transition = SceneLoaderBase::SimulateTransition(changed, ads, 0.3f);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->target_scene, "Simulation-Scene");
    // A refused switch hands back the transition already running rather than null, so comparing
    // pointers is what tells a refusal from a new switch to B.
    EXPECT_EQ(SceneLoaderBase::SwitchToScene("B"), transition) << "a switch during a simulation is refused";

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Prepare simulation transition without change scene"));
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA Simulation call Screen Changed event"));
    EXPECT_EQ(ActiveScene(), "A") << "no scene changed";
    EXPECT_EQ(Events(), (std::vector<std::string> { "dark", "obscured", "ads step", "changed" }));
    EXPECT_EQ(changedWhileLoading, 0) << "the action runs once the switch has completed";
    // The exact list checked above has no "visible" entry yet: the transition counts as idle
    // before the screen has fully come back. This waits up to one more second for it.
    ASSERT_TRUE(RunUntil([] { return IndexOf("visible") < Events().size(); }, 1.0f));
}

TEST_F(SceneSwitchTest, ASimulatedTransitionSkipsTheAdsStepWhileAnAdIsAlreadyVisible)
{
    // The flag is set before the start and the test never clears it. Finishing within two seconds
    // therefore also shows that the transition does not wait for this ad to close.
    AdsInterop::SetFullscreenAdVisible(true);
    bool asked = false;
    bool changed = false;
    SceneLoaderBase::SimulateTransition(SceneLoaderBase::Action([&] { changed = true; }),
        SceneLoaderBase::Action([&] { asked = true; }), 0.1f);
    ASSERT_TRUE(RunUntilIdle(2.0f));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(changed);
}

TEST_F(SceneSwitchTest, AThrowingAdsStepOrActionDoesNotLeaveTheScreenDark)
{
    // The change action comes first in the argument list but runs last, so "no ads" is thrown
    // before "late". The two exception types differ because the log prints the type name, which
    // ties each message to its step.
    SceneLoaderBase::SimulateTransition(SceneLoaderBase::Action([] { throw std::logic_error("late"); }),
        SceneLoaderBase::Action([] { throw std::runtime_error("no ads"); }), 0.1f);
    ASSERT_TRUE(RunUntilIdle(2.0f));
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA show ads runtime_error - no ads"));
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA On Screen Changed logic_error - late"));
    ASSERT_NE(SceneLoaderBase::SwitchToScene("B"), nullptr);
}

TEST_F(SceneSwitchTest, ASimulatedTransitionLoadsTheQueuedLoadablesAndWaitsForPermission)
{
    auto queued = std::make_shared<FrameLoadable>("remote config", 3);
    // Queued before the simulation starts, so that the transition finds it among the loadables it
    // has to finish.
    queued->LoadForNextScene();
    bool changed = false;
    auto transition = SceneLoaderBase::SimulateTransition(SceneLoaderBase::Action([&] { changed = true; }), nullptr, 0.1f);
    // Withholding permission keeps the change action back even when everything is loaded. One
    // second is ten times the 0.1 fade, so the queued item is done by then and only the permission
    // is still missing.
    transition->AllowSceneActivation(false);
    RunFor(1.0f);
    EXPECT_TRUE(queued->IsLoaded());
    EXPECT_FALSE(changed);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    transition->AllowSceneActivation(true);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(changed);
}

// An offer whose own scene is shown over the running scene, after the simulation's name.
class OverlayOffer final : public SceneOfferBase {
public:
    int priority() override { return 50; }
    std::optional<std::string> OfferScene() override { return "Offer"; }
    // Hands out the address of a member, so the offer must outlive any use of the returned list.
    const SceneNames* ScenesList() override { return &_after; }

private:
    // Equal to the name given to SimulateTransition below, which is how the offer gets picked
    // although no scene called "Ride" is loaded here.
    SceneNames _after { "Ride" };
};

TEST_F(SceneSwitchTest, TheOffersVariantShowsTheOfferSceneOnTopAndReturnsToTheSceneBelow)
{
    // The test keeps its own reference because it has to call OnComplete later to end the offer.
    auto offer = std::make_shared<OverlayOffer>();
    SceneLoaderBase::AddOffer(offer);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    std::vector<std::string> screens;
    AnalyticsManager::AddLogEventHandler(AnalyticsManager::EventHandler([&](const std::string& name, const AnalyticsFields* fields) {
        // Events may come without fields, so the pointer is checked before Find is used on it.
        if (name == "LogScreen" && fields)
            screens.push_back(AnalyticsFields::ToText(*fields->Find("message")));
    }));
    bool changed = false;
    SceneLoaderBase::SimulateTransition("Ride", SceneLoaderBase::Action([&] { changed = true; }), 0.1f);
    ASSERT_TRUE(RunUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "Offer"; }, 2.0f));
    EXPECT_NE(Engine::SceneManager::GetSceneByName("A"), nullptr) << "the scene below stays loaded";
    // Well past the 0.1 fade, so it is the open offer and not the remaining time that holds back
    // the change action.
    RunFor(0.5f);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "the transition stays installed while the offer shows";
    EXPECT_FALSE(changed);

    // Completing the offer lets the transition go on: the offer scene is unloaded, the change
    // action runs and A is the active scene again.
    offer->OnComplete();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(changed);
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Offer"), nullptr);
    ASSERT_FALSE(screens.empty());
    // The last screen reported is the simulated name, not "A", even though A is the scene that is
    // really active.
    EXPECT_EQ(screens.back(), "Ride");
}

} // namespace
} // namespace SceneTest
