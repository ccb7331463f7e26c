// The pause dialogue over the dialogue panel base: real-time scaling during a user pause, the
// blocker, application pauses, full-screen ads, the sleep timeout and the back key.
#include "core/ads/AdsInterop.h"
#include "core/services/PauseManager.h"
#include "core/ui/PausePanel.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using QEV::PauseManager;
using QEV::ADS::Core::AdsInterop;

// Drives the pause panel through its outside triggers, which are user pauses, taps, keys,
// application pauses and the ad flag, and reads the result from the rectangle's scale and active
// state. MakePanel builds the panel inactive, fills in its fields and only then enables it, so
// that its hooks find them. SetUp calls PauseManager::StaticAwake, and tests that reset the engine
// call it again themselves, in one case deliberately after the panel is made.
class PausePanelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        PauseManager::StaticAwake();
    }

    // A panel object with its rectangle and blocker; `configure` runs before it is enabled.
    QEV::PausePanel* MakePanel(const std::function<void(QEV::PausePanel&)>& configure = {})
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("PausePanel", Engine::TransformKind::Rect);
        root->SetActive(false);
        // Shown looks at this child, not at the root. The root with the component stays active
        // while the child is hidden, so the panel can still react to the next pause.
        Engine::SceneObject* rect = Engine::SceneObject::CreateChild("Panel", root->GetTransform(), Engine::TransformKind::Rect);
        Engine::SceneObject* blocker = Engine::SceneObject::CreateChild("Blocker", root->GetTransform(), Engine::TransformKind::Rect);
        auto* panel = root->AddComponent<QEV::Linker::PausePanel>();
        panel->pannel = rect->GetRectTransform();
        panel->blocker = blocker;
        if (configure)
            configure(*panel);
        root->SetActive(true);
        Tick(); // start hook
        return panel;
    }
    static float Scale(QEV::PausePanel* panel) { return panel->pannel->localScale().x; }
    static bool Shown(QEV::PausePanel* panel) { return panel->pannel->GetSceneObject()->ActiveSelf(); }
    static void TapBlocker(QEV::PausePanel* panel)
    {
        UI::PointerEventData data;
        // MakePanel does not fill blocker_handler; the panel does so itself, so a tap is possible
        // only after it has been enabled.
        panel->blocker_handler->Click(data);
    }
};

TEST_F(PausePanelTest, ScalesInAndOutInRealTimeDuringAUserPause)
{
    QEV::PausePanel* panel = MakePanel();
    EXPECT_FALSE(Shown(panel));
    PauseManager::SetPause(true);
    // Scaled time stands still from here on, so the scaling below can advance only on real time.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(panel));
    RunFor(0.1f);
    // Near halfway after 0.1 s and complete by 0.25 s. The wide bounds leave room for frame steps
    // and the shape of the curve.
    EXPECT_GT(Scale(panel), 0.3f);
    EXPECT_LT(Scale(panel), 0.7f);
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f);

    PauseManager::SetPause(false);
    RunFor(0.1f);
    EXPECT_TRUE(Shown(panel)) << "still scaling out";
    RunFor(0.15f);
    EXPECT_FALSE(Shown(panel));
    EXPECT_NEAR(Scale(panel), 0.0f, 1e-5f);
}

TEST_F(PausePanelTest, ABlockerTapDuringTheOpeningIsIgnoredAndOneAfterItResumes)
{
    QEV::PausePanel* panel = MakePanel();
    PauseManager::SetPause(true);
    // No frame has run since the pause, so the opening has barely begun and the tap must not undo
    // the pause that it follows.
    TapBlocker(panel);
    EXPECT_TRUE(PauseManager::IsPaused());
    RunFor(0.3f);
    TapBlocker(panel);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, TheBackKeyTogglesThePause)
{
    MakePanel();
    // Back and Escape both count as the back key. A queued key is handled in the next frame, hence
    // the Tick before each check.
    Engine::Input::QueueKey(Engine::KeyCode::Back);
    Tick();
    EXPECT_TRUE(PauseManager::IsPaused());
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    Tick();
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, GoingToTheBackgroundBecomesAUserPauseWhenTheFlagIsOff)
{
    QEV::PausePanel* panel = MakePanel([](QEV::PausePanel& p) { p.IgnoreApplicationPause(false); });
    Engine::ApplicationPause(true);
    Engine::ApplicationPause(false);
    // The return from the background does not lift the pause; with the flag off it has become one
    // that the user must end.
    EXPECT_TRUE(PauseManager::IsPaused()) << "the user pause holds on return";
    EXPECT_FALSE(PauseManager::allowAppPause);
    EXPECT_TRUE(Shown(panel));
}

// The panel's own hook and the manager's relay run in creation order: both orders, and both with
// a full-screen ad visible, which must never leave the game paused.
TEST_F(PausePanelTest, NoPauseStaysStuckAfterAFullScreenAdWhicheverHearsTheBackgroundFirst)
{
    for (bool panelFirst : { false, true }) {
        SCOPED_TRACE(panelFirst ? "panel made before the relay" : "relay made before the panel");
        // The first pass ends with the user pause still on, so the second needs this reset to
        // start unpaused, with no panel or relay left over.
        Engine::Reset();
        if (!panelFirst)
            PauseManager::StaticAwake();
        QEV::PausePanel* panel = MakePanel([](QEV::PausePanel& p) { p.IgnoreApplicationPause(false); });
        if (panelFirst)
            PauseManager::StaticAwake();

        AdsInterop::SetFullscreenAdVisible(true);
        // The trip to the background happens wholly behind the ad, so it must not turn into a user
        // pause: after the ad closes the time scale is back at 1 and the panel is hidden.
        Engine::ApplicationPause(true);
        Engine::ApplicationPause(false);
        AdsInterop::SetFullscreenAdVisible(false);
        EXPECT_FALSE(PauseManager::IsPaused());
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(Shown(panel));

        // A user pause while the ad covers the screen shows the panel once the ad has gone.
        AdsInterop::SetFullscreenAdVisible(true);
        PauseManager::SetPause(true);
        // The pause is on, but the ad holds the panel back until it closes.
        EXPECT_FALSE(Shown(panel));
        AdsInterop::SetFullscreenAdVisible(false);
        EXPECT_TRUE(Shown(panel)) << "the only way back is on screen";
    }
}

TEST_F(PausePanelTest, DisablingThePanelWhilePausedResumesAndAPanelEnabledWhilePausedShows)
{
    QEV::PausePanel* panel = MakePanel();
    PauseManager::SetPause(true);
    panel->GetSceneObject()->SetActive(false);
    // With the panel disabled its means of resuming is gone too, so the pause has to end along
    // with it.
    EXPECT_FALSE(PauseManager::IsPaused());

    Engine::Reset();
    PauseManager::StaticAwake();
    // The pause comes before the panel exists, so the panel cannot hear it begin and has to look
    // up the state itself.
    PauseManager::SetPause(true);
    QEV::PausePanel* late = MakePanel();
    EXPECT_TRUE(Shown(late)) << "the start hook's hiding does not outlast the pause";
}

TEST_F(PausePanelTest, TheScreenStaysAwakeWhileShownUnlessTheDeviceNeverSleepsAnyway)
{
    struct Case {
        int kept;
        int whileShown;
    };
    for (Case c : { Case { 60, Engine::Screen::NeverSleep }, Case { Engine::Screen::NeverSleep, Engine::Screen::NeverSleep } }) {
        SCOPED_TRACE(c.kept);
        Engine::Reset();
        PauseManager::StaticAwake();
        // Set before the panel is made, so the panel finds this value as the one to give back: 60
        // turns into NeverSleep while shown and returns to 60 on resume.
        Engine::Screen::SetSleepTimeout(c.kept);
        MakePanel();
        PauseManager::SetPause(true);
        EXPECT_EQ(Engine::Screen::SleepTimeout(), c.whileShown);
        PauseManager::SetPause(false);
        EXPECT_EQ(Engine::Screen::SleepTimeout(), c.kept);
    }
}

} // namespace
