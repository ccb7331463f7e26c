// The game's scene facade: switches by scene value, the current scene as a value, the hand-over
// inside a scene under a simulated transition with an interstitial, the banner override, and the
// scene-changed event that listens to the engine only while it has handlers.
#include "core/ads/AdsInterop.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/MediationManager.h"
#include "services/ads/AdsManager.h"
#include "shell/ShellRegistration.h"
#include "shell/scenes/SceneLoader.h"
#include "tests/core/scenes/SceneSwitchFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace SceneTest;
using QEV::Scenes;
using QEV::ADS::Core::AdsInterop;

// Tests scene switches and simulated transitions mainly by the order of what they raise. SetUp
// registers the scenes, loads "Runner", registers the shell and then adds handlers that push short
// strings into the shared Events() list, which the hand-over test compares with an expected order.
// The scenes must be registered before the first load. The engine advances only through RunFor,
// RunUntil and RunUntilIdle, so a test can make two requests with no frame between them.
class SceneLoaderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Ads::AdsSettings::SetInterstitialInterval(0.0f); // the SDK's pacing is tested with the stand-in
        Utility::QEVDebugExtensions::SetEnabled(Utility::QEVDebug::SceneLoader, true);
        Events().clear();
        for (const char* name : { "InitScene", "MainMenu", "Map", "Runner", "CleanBus" })
            Engine::SceneManager::RegisterScene(name, &BuildEmpty);
        RegisterTestTemplates();
        NextFrameCall::EnsureAgent();
        ASSERT_TRUE(Engine::LoadFirstScene("Runner"));
        RegisterShell();
        AdsInterop::OnFullscreenAdVisibilityChanged() += [](bool visible) {
            Events().push_back(visible ? "ad visible" : "ad gone");
        };
        AdsManager::OnInterstitialClosed() += [] { Events().push_back("interstitial closed"); };
        SceneLoaderBase::OnScreenObscured() += [] { Events().push_back("dark"); };
    }
    // The list is cleared after the base teardown, so entries pushed while the engine goes down
    // are dropped as well.
    void TearDown() override
    {
        EngineTest::TearDown();
        Events().clear();
    }
    // Gives -1 when there is no fade object, a value that fails both the "still dark" check (above
    // 0.9) and the "clear" check (0), so a missing fade cannot pass for a clear screen.
    static float FadeAlpha()
    {
        ServiceFade* fade = ServiceFade::Instance();
        return fade ? fade->CurrentAlpha() : -1.0f;
    }
    // CreateManager's result is not used here; the manager is read back as the last one in the
    // SDK's list, so that a test can script its answers.
    static std::shared_ptr<Ads::MediationManager> BuildAds()
    {
        AdsManager::CreateManager();
        return Ads::AdsSdk::ManagerAt(Ads::AdsSdk::ManagerCount() - 1);
    }
    bool RunUntilIdle(float limit = 10.0f)
    {
        return RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, limit);
    }
};

TEST_F(SceneLoaderTest, SwitchesToTheSceneNamedByTheValueWithTheSettingsDuration)
{
    // A negative duration selects the one in the settings, as the fade-in check below shows.
    auto transition = SceneLoader::SwitchToScene(Scenes::MainMenu, -1.0f);
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->target_scene, "MainMenu");
    EXPECT_FLOAT_EQ(transition->fade_in_duration, QEVSettings::settings().transition_duration);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
}

TEST_F(SceneLoaderTest, TheCurrentSceneIsTheValueOfItsNameElseNone)
{
    struct Case {
        const char* name;
        Scenes scene;
    };
    // "cleanbus" gives CleanBus, so letter case does not matter in the lookup. "InitScene" loads
    // like the others but has no value of its own and gives None, as an unknown name does.
    const Case cases[] {
        { "cleanbus", Scenes::CleanBus },
        { "Map", Scenes::Map },
        { "InitScene", Scenes::None },
        { "Simulation-Scene", Scenes::None },
        { "Foo", Scenes::None },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneManager::RegisterScene(c.name, &BuildEmpty);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(c.name));
        EXPECT_EQ(SceneLoader::GetCurrentScene(), c.scene);
    }
}

// The hand-over order that the ride relies on: dark, the interstitial (or the close queued for
// the next frame), the fade back, then the action while the screen clears; the full-screen flag
// ends false and the screen clear in every case.
TEST_F(SceneLoaderTest, ASimulatedTransitionHandsOverAfterTheInterstitialInEveryCase)
{
    enum class Ad { NoManager, NotReady, ShowsAndCloses, FailsToShow };
    struct Case {
        const char* name;
        bool showAds;
        Ad ad;
        std::vector<std::string> order;
    };
    // The first case has a working manager and still logs no ad event, so the showAds argument
    // alone is enough to leave the step out. In the two cases where no ad can show, "ad gone" is
    // logged without an "ad visible" before it.
    const std::vector<Case> cases {
        { "no ads step", false, Ad::ShowsAndCloses, { "dark", "action" } },
        { "no manager yet", true, Ad::NoManager, { "dark", "interstitial closed", "ad gone", "action" } },
        { "not ready", true, Ad::NotReady, { "dark", "interstitial closed", "ad gone", "action" } },
        { "shown and closed", true, Ad::ShowsAndCloses, { "dark", "ad visible", "interstitial closed", "ad gone", "action" } },
        // A failed show clears the flag before its closed event, and that write lets the
        // transition go on at once: the action runs before the closed event is raised.
        { "fails to show", true, Ad::FailsToShow, { "dark", "ad visible", "ad gone", "action", "interstitial closed" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh engine. "no manager yet" depends on this, because the
        // case before it built a manager. The pair stays balanced: the framework's own SetUp
        // precedes the first case and its TearDown follows the last.
        TearDown();
        SetUp();
        std::shared_ptr<Ads::MediationManager> manager;
        if (c.ad != Ad::NoManager) {
            manager = BuildAds();
            ASSERT_TRUE(manager);
            RunFor(0.1f);
            if (c.ad == Ad::NotReady)
                manager->ScriptReady(Ads::AdKind::Interstitial, false);
            if (c.ad == Ad::FailsToShow)
                manager->ScriptShowFailure(Ads::AdKind::Interstitial, "no fill");
        }
        // Drops whatever the set-up and the ad manager logged, so that the comparison starts with
        // the transition.
        Events().clear();
        int actions = 0;
        auto transition = SceneLoader::SimulateTransition(SceneLoader::Action([&] {
            ++actions;
            Events().push_back("action");
            EXPECT_GT(FadeAlpha(), 0.9f) << "the action runs while the screen is still dark";
        }),
            c.showAds, 0.2f);
        ASSERT_TRUE(transition);
        ASSERT_TRUE(RunUntil([&] { return actions > 0; }, 10.0f));
        // The action is not the last thing to happen: the fade still has to reach 0, and after a
        // failed show the closed event comes later than the action. The extra second covers both
        // before the log is compared.
        RunFor(1.0f);
        EXPECT_EQ(Events(), c.order);
        EXPECT_EQ(actions, 1);
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
        EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    }
}

TEST_F(SceneLoaderTest, AnAdAlreadyOnScreenIsWaitedForWithoutAnotherAdsStep)
{
    auto manager = BuildAds();
    RunFor(0.1f);
    // The flag is set directly and not by showing an ad, so the show count stays at 0 unless the
    // transition itself asks for an interstitial.
    AdsInterop::SetFullscreenAdVisible(true);
    Events().clear();
    int actions = 0;
    SceneLoader::SimulateTransition(SceneLoader::Action([&] { ++actions; }), true, 0.2f);
    RunFor(1.0f);
    EXPECT_EQ(manager->ShowCount(Ads::AdKind::Interstitial), 0);
    EXPECT_EQ(actions, 1) << "the flag is read when the screen is dark: no ads step, straight on";
}

TEST_F(SceneLoaderTest, AHandOverRequestedDuringASwitchIsRefusedAndItsActionNeverRuns)
{
    // No frame runs between this call and the next request, so the switch is still under way when
    // the hand-over is asked for.
    auto running = SceneLoader::SwitchToScene(Scenes::Map, 0.2f);
    int actions = 0;
    auto answer = SceneLoader::SimulateTransition(SceneLoader::Action([&] { ++actions; }), true, 0.2f);
    // A refused request returns the running transition, not null, so a caller cannot take a
    // non-null result as proof that its action was accepted.
    EXPECT_EQ(answer, running);
    ASSERT_TRUE(RunUntilIdle());
    // Runs on past the end of the switch, to catch an action that was queued instead of dropped.
    RunFor(1.0f);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Map);
}

TEST_F(SceneLoaderTest, TheSceneChangedEventListensToTheEngineOnlyWhileItHasHandlers)
{
    // Counted relative to a baseline, since the engine's event may already have other handlers.
    const size_t engineHandlers = Engine::SceneManager::ActiveSceneChanged().Count();
    std::vector<std::pair<Scenes, Scenes>> seen;
    // Kept in a variable because the removal below has to be given the same delegate that was
    // added.
    SceneLoader::OnSceneLoadedDelegate handler([&](Scenes from, Scenes to) { seen.emplace_back(from, to); });
    SceneLoader::OnSceneLoaded += handler;
    EXPECT_EQ(Engine::SceneManager::ActiveSceneChanged().Count(), engineHandlers + 1);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("MainMenu"));
    SceneLoader::OnSceneLoaded -= handler;
    EXPECT_EQ(Engine::SceneManager::ActiveSceneChanged().Count(), engineHandlers);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Map"));
    // Only the first load is recorded, with "Runner" from SetUp as its origin; the load of "Map"
    // came after the handler was removed.
    EXPECT_EQ(seen, (std::vector<std::pair<Scenes, Scenes>> { { Scenes::Runner, Scenes::MainMenu } }));
}

} // namespace
