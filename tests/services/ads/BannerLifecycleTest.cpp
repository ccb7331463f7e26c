// The banner rules: scenes, forced commands until the next fade, the ordered views and
// full-screen ads above the banner, and the hand-over between lifecycles.
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/ServiceFade.h"
#include "core/ui/OrderedViewsManager.h"
#include "platform/engine/SceneManager.h"
#include "core/services/StartupHooks.h"
#include "services/ServicesRegistration.h"
#include "services/ads/SmallBannerLifecycle.h"
#include "tests/core/scenes/SceneSwitchFixture.h"
#include "tests/services/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace ServicesTest {
namespace {

using QEV::OrderedViewsManager;
using QEV::ServiceFade;
using QEV::ADS::BannerPosition;
using QEV::ADS::SmallBannerLifecycle;
using QEV::ADS::Core::BaseBannerLifecycle;
using QEV::ADS::Core::SmallBannerAdLifecycle;
using QEV::SceneManagement::SceneLoaderBase;

// A dialogue or any other overlay above the banner.
class Overlay final : public QEV::IOrderedView {
public:
    // The notice is ignored because the tests use an overlay only for its place among the ordered
    // views and watch the banner, not the overlay.
    void OnVisibilityChanged(bool) override { }
};

// SetUp leaves both the lifecycle and the ads manager unmade, so each test chooses the start-up
// order it needs: StartGame for the game's own, BuildManager alone for the default lifecycle, or
// the start-up hooks.
class BannerTest : public AdsTest {
protected:
    void SetUp() override
    {
        AdsTest::SetUp();
        // The scenes share one empty builder, so they differ by name alone, and a difference in
        // the banner between them comes from the rule for that name.
        for (const char* name : { "InitScene", "CleanBus", "RateMeScene", "Map", "MainMenu", "Runner" })
            Engine::SceneManager::RegisterScene(name, &SceneTest::BuildEmpty);
        SceneTest::RegisterTestTemplates();
        // Tests start in Runner, a scene whose rule shows the banner at the bottom centre. A test
        // about a hidden banner has to load another scene or give a command.
        ASSERT_TRUE(Engine::LoadFirstScene("Runner"));
    }

    // The game's start-up order: its lifecycle, then the manager.
    void StartGame(bool buildManager = true)
    {
        // The lifecycle goes in first so that the manager finds the game's rules when it is built.
        // The take-over test below covers the opposite order.
        SmallBannerLifecycle::StaticAwake();
        // Passing false stops before the banner view exists, which lets a test give commands that
        // have to be remembered until BuildManager.
        if (buildManager)
            BuildManager();
    }
    // Ask for this again after StaticAwake instead of keeping an earlier reference, because that
    // call can replace the installed object.
    static BaseBannerLifecycle& Lifecycle() { return *AdsManager::bannerLifecycle(); }
    // Looks at the view itself, where a missing view counts as not shown. GetBannerVisible is the
    // manager's own answer, and some tests compare the two.
    static bool BannerOnScreen()
    {
        const auto& view = AdsManager::bannerView();
        return view && view->IsActive();
    }
    static BannerPosition Position() { return AdsManager::GetAdPos(); }
    // Counts the banner lifecycles among all fade receivers by their dynamic type. A replaced
    // lifecycle that stayed registered would make this 2 instead of 1.
    static int LifecycleReceivers()
    {
        int count = 0;
        for (QEV::IFadeCallbackReceiver* receiver : ServiceFade::Receivers())
            count += dynamic_cast<BaseBannerLifecycle*>(receiver) ? 1 : 0;
        return count;
    }
    // A simulated transition; the probe runs while the screen is dark.
    void Fade(const std::function<void()>& whileDark = {})
    {
        // The action holds its own copy of the probe, so it does not depend on the parameter's
        // lifetime. An empty probe is allowed and skipped.
        SceneLoaderBase::SimulateTransition(SceneLoaderBase::Action([whileDark] {
            if (whileDark)
                whileDark();
        }),
            nullptr, 0.2f);
        // The wait is bounded, so a transition that never ends fails here after 5 seconds instead
        // of hanging the test.
        ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5.0f));
        RunFor(1.0f); // the screen clears
    }
};

TEST_F(BannerTest, EachSceneHasItsRule)
{
    struct Case {
        const char* scene;
        bool shown;
        BannerPosition position;
    };
    // The position counts only in rows that show the banner. In the hidden rows BottomCenter is a
    // filler that is not compared.
    const Case cases[] = {
        { "InitScene", false, BannerPosition::BottomCenter },
        { "CleanBus", false, BannerPosition::BottomCenter },
        { "RateMeScene", false, BannerPosition::BottomCenter },
        { "Map", false, BannerPosition::BottomCenter },
        { "MainMenu", true, BannerPosition::BottomLeft },
        { "Runner", true, BannerPosition::BottomCenter },
    };
    // One start serves all rows, so each row also tests the change from the one before: MainMenu
    // has to bring the banner back after Map, and Runner has to move it from the left to the
    // centre.
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(c.scene));
        // LoadSceneNow changes the scene without a fade, so the rule has to be applied by hand
        // here.
        AdsManager::RefreshSmallBannerForCurrentScene();
        EXPECT_EQ(BannerOnScreen(), c.shown);
        EXPECT_EQ(AdsManager::GetBannerVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Position(), c.position);
        }
    }
    // The log is not cleared between rows, so the messages from the Map and MainMenu rows can
    // still be found after the loop.
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Banner not visible: Scene Map in lifecycle black list"));
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Banner can be visible with position BottomLeft"));
}

TEST_F(BannerTest, AScenesRuleAppliesWhenTheSwitchToItHasCleared)
{
    StartGame();
    // Nothing calls RefreshSmallBannerForCurrentScene in this test: the transition itself has to
    // bring in the new scene's rule.
    SceneLoaderBase::SwitchToScene("Map");
    RunFor(3.0f);
    // Checked first, so that the hidden banner below is due to Map's rule and not to a switch that
    // is still under way.
    ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
    EXPECT_FALSE(BannerOnScreen());
    SceneLoaderBase::SwitchToScene("MainMenu");
    RunFor(3.0f);
    EXPECT_TRUE(BannerOnScreen());
    EXPECT_EQ(Position(), BannerPosition::BottomLeft);
}

TEST_F(BannerTest, ForcedCommandsLastUntilTheNextFade)
{
    struct Case {
        const char* name;
        const char* scene;
        std::function<void()> command;
        bool shownForced;
        BannerPosition positionForced;
        bool shownAfter;
    };
    // Each command contradicts its scene's rule, so the states before and after the fade differ.
    // On Map, for example, the rule hides the banner, the command shows it, and the fade hides it
    // again.
    const Case cases[] = {
        { "hide in the ride", "Runner", [] { AdsManager::HideSmallBanner(); }, false, BannerPosition::BottomCenter, true },
        { "show on the map", "Map", [] { AdsManager::ShowSmallBanner(); }, true, BannerPosition::BottomCenter, false },
        { "move in the ride", "Runner", [] { AdsManager::SetBannerPosition(BannerPosition::TopLeft); }, true, BannerPosition::TopLeft,
            true },
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(c.scene));
        AdsManager::RefreshSmallBannerForCurrentScene();
        c.command();
        EXPECT_EQ(BannerOnScreen(), c.shownForced);
        if (c.shownForced) {
            EXPECT_EQ(Position(), c.positionForced);
        }
        // Starts as true so that the check below also fails if the probe never runs.
        bool shownWhileDark = true;
        Fade([&] { shownWhileDark = BannerOnScreen(); });
        EXPECT_FALSE(shownWhileDark) << "hidden through the fade";
        // The fade clears both overrides, visibility and position, whichever of them the command
        // had set. That is why the banner moved to TopLeft is back at BottomCenter afterwards.
        EXPECT_EQ(Lifecycle().visibleByAPI, BaseBannerLifecycle::NotForced);
        EXPECT_EQ(Lifecycle().positionByAPI, BannerPosition::Undefined);
        EXPECT_EQ(BannerOnScreen(), c.shownAfter);
        if (c.shownAfter) {
            EXPECT_EQ(Position(), BannerPosition::BottomCenter);
        }
    }
}

TEST_F(BannerTest, AnOverlayAboveTheBannerHidesItUntilItLeaves)
{
    StartGame();
    ASSERT_TRUE(BannerOnScreen());
    int hidden = 0;
    int shown = 0;
    // The counters are attached after StartGame, so the banner's first appearance is not counted.
    AdsManager::OnBannerHidden() += [&] { ++hidden; };
    AdsManager::OnBannerShown() += [&] { ++shown; };
    Overlay dialogue;
    // Order 0 lies above the banner, whose lifecycle is registered at INT_MIN. The chain receives
    // the address of a local, so the view has to be removed before the test ends.
    OrderedViewsManager::AddView(&dialogue, 0);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    AdsManager::ShowSmallBanner();
    EXPECT_FALSE(BannerOnScreen()) << "a forced show does not pass the overlay";
    OrderedViewsManager::RemoveView(&dialogue);
    EXPECT_TRUE(BannerOnScreen());
    // The forced show under the overlay adds no event of its own: one hide and one show cover the
    // whole sequence.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(BannerTest, AFullScreenAdHidesTheBannerWhileItIsOnScreen)
{
    StartGame();
    // Holding the closes keeps the ad on screen until CloseShownAd, so the hidden state can be
    // checked without a race against the ad's end.
    AdsManager::current()->SetClosesHeld(true);
    ASSERT_TRUE(AdsManager::ShowInterstitial(false));
    EXPECT_FALSE(BannerOnScreen());
    AdsManager::current()->CloseShownAd();
    Tick();
    EXPECT_TRUE(BannerOnScreen());
}

TEST_F(BannerTest, AForcedShowBeforeTheViewExistsTakesEffectWhenTheManagerIsBuilt)
{
    // Map's own rule hides the banner, so if it shows at the end, only the remembered command can
    // be the cause.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Map"));
    StartGame(false);
    AdsManager::ShowSmallBanner();
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Banner not visible: the banner view of the ads SDK is not created yet"));
    EXPECT_EQ(Lifecycle().visibleByAPI, BaseBannerLifecycle::ForcedShown);
    BuildManager();
    EXPECT_TRUE(BannerOnScreen()) << "forced, though the map has no banner";
}

TEST_F(BannerTest, TheGamesLifecycleTakesOverTheDefaultOnesStateAndPlace)
{
    BuildManager(); // under the default lifecycle
    // TopRight is a position that no scene rule in these tests uses, which makes it a clear mark
    // of state copied from the old lifecycle.
    AdsManager::SetBannerPosition(BannerPosition::TopRight);
    ASSERT_TRUE(BannerOnScreen());
    ASSERT_EQ(typeid(Lifecycle()), typeid(SmallBannerAdLifecycle));

    SmallBannerLifecycle::StaticAwake();
    BaseBannerLifecycle& installed = Lifecycle();
    EXPECT_EQ(typeid(installed), typeid(SmallBannerLifecycle));
    EXPECT_TRUE(installed.visibleNow);
    EXPECT_TRUE(installed.shouldVisible);
    EXPECT_EQ(installed.positionByAPI, BannerPosition::TopRight);
    EXPECT_EQ(LifecycleReceivers(), 1) << "the old one hears no fades";
    int order = 0;
    // The new lifecycle has to hold the lowest order and be the only view in the chain. A second
    // entry would mean that the old one had not been removed.
    EXPECT_TRUE(OrderedViewsManager::TryGetOrder(&installed, order));
    EXPECT_EQ(order, INT_MIN);
    EXPECT_EQ(OrderedViewsManager::Chain().size(), 1u);

    Overlay dialogue;
    OrderedViewsManager::AddView(&dialogue, 0);
    EXPECT_FALSE(BannerOnScreen()) << "the new lifecycle hears the ordered views";
    OrderedViewsManager::RemoveView(&dialogue);
    EXPECT_TRUE(BannerOnScreen());

    // A lifecycle that is constructed but not installed must refuse to show. The log is cleared
    // first so that earlier messages do not hide a new one.
    SmallBannerAdLifecycle stray(nullptr);
    log.Clear();
    EXPECT_FALSE(stray.IsAllowedToShow());
    EXPECT_TRUE(log.Lines().empty()) << "silently";
}

TEST_F(BannerTest, TheGamesLifecycleMadeFirstStillFindsTheDefaultToTakeOver)
{
    SmallBannerLifecycle::StaticAwake();
    EXPECT_EQ(typeid(Lifecycle()), typeid(SmallBannerLifecycle));
    EXPECT_EQ(LifecycleReceivers(), 1);
    EXPECT_TRUE(Lifecycle().Equals(&Lifecycle()));
    // A separate lifecycle object is not equal to the installed one, while the installed one
    // equals itself.
    SmallBannerAdLifecycle other(nullptr);
    EXPECT_FALSE(Lifecycle().Equals(&other));
}

TEST_F(BannerTest, InTheEditorTheManagerBuiltAtStartUpShowsTheBannerUnderTheGamesRules)
{
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("MainMenu"));
    // The platform is set before the services are registered and the wave runs, because the
    // manager is expected to be built at once for the editor. Neither StaticAwake nor BuildManager
    // is called here; the hooks have to do the work of both.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
    QEV::RegisterServices();
    QEV::StartupHooks::RunWave(QEV::StartupWave::AfterScene);
    ASSERT_NE(AdsManager::current(), nullptr) << "built at once in the editor";
    EXPECT_EQ(typeid(Lifecycle()), typeid(SmallBannerLifecycle));
    EXPECT_TRUE(BannerOnScreen());
    EXPECT_EQ(Position(), BannerPosition::BottomLeft);
}

TEST_F(BannerTest, OffMobileAndOutsideTheEditorTheBannerNeverShows)
{
    // The scene is still Runner, whose rule would show the banner, so the platform alone keeps it
    // hidden.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    StartGame();
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_TRUE(log.Contains("QEV ADS \u25BA Banner not visible: current runtime platform not supported!"));
}

} // namespace
} // namespace ServicesTest
