// The ride's warning panel template: registered by the game's start-up registration, made under
// a canvas with its parts, and played through a Show and a tapped confirm.
#include "game/resources/RideWarningPanelTemplate.h"
#include "game/startup/GameRegistration.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "shell/ui/PanelUIBlocker.h"
#include "shell/ui/WarningPanel.h"
#include "shell/ui/WarningPanelButtonClose.h"
#include "tests/platform/ui/UiTestScene.h"

#include <vector>

namespace {

// Makes the warning panel from its registered template, then checks the new copy at rest and plays
// it through show, confirm and hide. The confirm is a tap at the button's place on the screen, so
// it passes through the canvas and its raycasts, not a direct call. Between the steps RunFor lets
// the panel's tweens reach their end positions.
class RideWarningPanelTemplateTest : public UiTest {
protected:
    WarningPanel* MakeFromTemplate()
    {
        // The template is found by its path only once the registration has run.
        Game::RegisterScenes();
        const Engine::Template* found = Engine::Resources::LoadTemplate(Game::RideWarningPanelPath);
        // An ASSERT cannot be used in a function that returns a value, so failure is passed on as
        // null and the tests assert on it.
        if (!found)
            return nullptr;
        Engine::SceneObject* copy = Engine::Instantiate(found, MakeCanvas("RideCanvas"));
        return copy ? copy->GetComponent<WarningPanel>() : nullptr;
    }
    void TapOn(const Engine::RectTransform& rect) { Tap(rect.ScreenRect().center()); }
};

TEST_F(RideWarningPanelTemplateTest, HasAPicturePerStateAConfirmButtonWithItsBadgeACloseButtonAndABlocker)
{
    WarningPanel* panel = MakeFromTemplate();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(WarningPanel::Instance(), panel);
    std::vector<GameStates> states;
    for (const auto& graphic : panel->_stateParams) {
        ASSERT_TRUE(graphic);
        states.push_back(graphic->GameState());
        EXPECT_FALSE(graphic->GetSceneObject()->ActiveSelf());
    }
    // Compares the order as well as the content, so a missing, doubled or swapped picture fails.
    EXPECT_EQ(states, (std::vector<GameStates> { GameStates::FrontWheelChange, GameStates::RareWheelChange,
                          GameStates::PetrolStation, GameStates::HoodRepare }));
    ASSERT_TRUE(panel->_buttonConfirm);
    ASSERT_TRUE(panel->_buttonConfirm->Button);
    ASSERT_TRUE(panel->_buttonConfirm->_ads);
    EXPECT_TRUE(panel->_buttonConfirm->_ads->GetSceneObject()->ActiveInHierarchy());
    EXPECT_NE(panel->GetComponentInChildren<WarningPanelButtonClose>(), nullptr);
    auto* blocker = panel->GetComponent<Game::Base::UI::PanelUIBlocker>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->_panelUIBase.Get(), panel);
    EXPECT_EQ(panel->PanelObj()->anchoredPosition(), panel->_hiddenPos);
}

TEST_F(RideWarningPanelTemplateTest, PlaysAShowAndATappedConfirm)
{
    WarningPanel* panel = MakeFromTemplate();
    ASSERT_NE(panel, nullptr);
    auto* blocker = panel->GetComponent<Game::Base::UI::PanelUIBlocker>();
    int confirmed = 0;
    panel->Show(GameStates::PetrolStation, WarningPanel::Action([&] { ++confirmed; }));
    // The blocker has to catch taps from the moment of Show, while the panel is still sliding in.
    EXPECT_TRUE(blocker->_imageBlocker->raycastTarget());
    // The extra 0.1 s carries the run past the tween's last step, so the position can be compared
    // exactly.
    RunFor(panel->_tweenShowDuration + 0.1f);
    EXPECT_EQ(panel->PanelObj()->anchoredPosition(), panel->_shownPos);
    int shown = 0;
    for (const auto& graphic : panel->_stateParams) {
        const bool active = graphic->GetSceneObject()->ActiveSelf();
        shown += active;
        EXPECT_EQ(active, graphic->GameState() == GameStates::PetrolStation);
    }
    // Guards the loop above, which would also pass with an empty list or with no picture for
    // PetrolStation.
    EXPECT_EQ(shown, 1);

    TapOn(*panel->_buttonConfirm->GetSceneObject()->GetRectTransform());
    EXPECT_EQ(confirmed, 1);
    // Checked before any more time is run: the panel counts as hidden and lets taps through as
    // soon as it is confirmed, though it has yet to slide out.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(blocker->_imageBlocker->raycastTarget());
    RunFor(panel->_tweenHideDuration + 0.1f);
    EXPECT_EQ(panel->PanelObj()->anchoredPosition(), panel->_hiddenPos);
    EXPECT_EQ(blocker->_imageBlocker->alpha(), 0.0f);
    // Still one: the end of the hide tween must not call the action again.
    EXPECT_EQ(confirmed, 1);
}

} // namespace
