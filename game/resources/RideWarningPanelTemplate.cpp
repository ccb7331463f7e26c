#include "game/resources/RideWarningPanelTemplate.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/ui/PanelUIBlocker.h"
#include "shell/ui/WarningButtonConfirm.h"
#include "shell/ui/WarningPanel.h"
#include "shell/ui/WarningPanelButtonClose.h"
#include "shell/ui/WarningStateGraphic.h"

namespace Game {

namespace {

// The panel's scene values, in canvas units of a 1920 x 1080 screen. It waits below the bottom
// edge and springs up to the middle with a small overshoot, which a child follows easily, and
// drops away quickly once confirmed.
namespace Layout {
    constexpr Engine::Vector2 PanelSize { 1000.0f, 700.0f };
    constexpr Engine::Vector2 ShownPos { 0.0f, 0.0f };
    constexpr Engine::Vector2 HiddenPos { 0.0f, -1100.0f }; // half the screen and half the panel, and more
    constexpr Tween::Ease EaseShow = Tween::Ease::OutBack;
    constexpr float ShowDuration = 0.7f;
    constexpr Tween::Ease EaseHide = Tween::Ease::InQuad;
    constexpr float HideDuration = 0.4f;
    constexpr float BlockerAlpha = 0.5f;

    constexpr Engine::Vector2 PicturePos { 0.0f, 80.0f };
    constexpr Engine::Vector2 PictureSize { 520.0f, 420.0f };
    constexpr Engine::Vector2 ConfirmPos { 0.0f, -250.0f };
    constexpr Engine::Vector2 ConfirmSize { 320.0f, 140.0f };
    constexpr Engine::Vector3 ConfirmPulse { 1.15f, 1.15f, 1.0f };
    constexpr Engine::Vector2 AdsBadgePos { 150.0f, 60.0f }; // on the button's upper right corner
    constexpr Engine::Vector2 AdsBadgeSize { 90.0f, 90.0f };
    constexpr Engine::Vector2 ClosePos { 440.0f, 290.0f }; // the panel's upper right corner
    constexpr Engine::Vector2 CloseSize { 110.0f, 110.0f };
} // namespace Layout

constexpr GameStates PictureStates[] = {
    GameStates::FrontWheelChange,
    GameStates::RareWheelChange,
    GameStates::PetrolStation,
    GameStates::HoodRepare,
};

const char* PictureName(GameStates state)
{
    switch (state) {
    case GameStates::FrontWheelChange: return "FrontWheelChange";
    case GameStates::RareWheelChange: return "RareWheelChange";
    case GameStates::PetrolStation: return "PetrolStation";
    case GameStates::HoodRepare: return "HoodRepare";
    case GameStates::Runner: break;
    }
    return "Runner";
}

Engine::SceneObject* Part(Engine::SceneObject& parent, const char* name, Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::SceneObject* part = Engine::SceneObject::CreateChild(name, parent.GetTransform(), Engine::TransformKind::Rect);
    Engine::RectTransform* rect = part->GetRectTransform();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return part;
}

// A stretched, dimming root (the blocker's image, clear and letting taps through until a show)
// with the sliding panel: one picture per state (all hidden until a Show picks one), the confirm
// button with its ad badge, and the close button.
void BuildRideWarningPanel(Engine::SceneObject& root)
{
    Engine::RectTransform* rootRect = root.EnsureRectTransform();
    rootRect->StretchToParent();
    auto* dim = root.AddComponent<UI::Image>();
    dim->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });

    Engine::SceneObject* panel = Part(root, "Panel", Layout::HiddenPos, Layout::PanelSize);
    panel->AddComponent<UI::Image>()->SetColor({ 1.0f, 0.93f, 0.75f, 1.0f });

    auto* warning = root.AddComponent<WarningPanel>();
    warning->_panelObj = panel->GetRectTransform();
    warning->_shownPos = Layout::ShownPos;
    warning->_hiddenPos = Layout::HiddenPos;
    warning->_easeShow = Layout::EaseShow;
    warning->_tweenShowDuration = Layout::ShowDuration;
    warning->_easeHide = Layout::EaseHide;
    warning->_tweenHideDuration = Layout::HideDuration;

    for (GameStates state : PictureStates) {
        Engine::SceneObject* picture = Part(*panel, PictureName(state), Layout::PicturePos, Layout::PictureSize);
        picture->AddComponent<UI::Image>()->SetRaycastTarget(false);
        auto* graphic = picture->AddComponent<WarningStateGraphic>();
        graphic->_gameState = state;
        warning->_stateParams.push_back(graphic);
        picture->SetActive(false);
    }

    Engine::SceneObject* confirm = Part(*panel, "ButtonConfirm", Layout::ConfirmPos, Layout::ConfirmSize);
    confirm->AddComponent<UI::Image>()->SetColor({ 0.35f, 0.8f, 0.35f, 1.0f });
    confirm->AddComponent<UI::Button>();
    auto* confirmButton = confirm->AddComponent<WarningButtonConfirm>();
    confirmButton->_scaleVector = Layout::ConfirmPulse;
    auto* badge = Part(*confirm, "Ads", Layout::AdsBadgePos, Layout::AdsBadgeSize)->AddComponent<UI::Image>();
    badge->SetRaycastTarget(false);
    confirmButton->_ads = badge;
    warning->_buttonConfirm = confirmButton;

    Engine::SceneObject* close = Part(*panel, "ButtonClose", Layout::ClosePos, Layout::CloseSize);
    close->AddComponent<UI::Image>()->SetColor({ 0.9f, 0.35f, 0.3f, 1.0f });
    close->AddComponent<UI::Button>();
    close->AddComponent<WarningPanelButtonClose>();

    auto* blocker = root.AddComponent<Game::Base::UI::PanelUIBlocker>();
    blocker->_imageBlocker = dim;
    blocker->_colorAEnabled = Layout::BlockerAlpha;
}

} // namespace

void RegisterRideWarningPanelTemplate()
{
    Engine::Resources::RegisterTemplate(RideWarningPanelPath, { "WarningPanel", &BuildRideWarningPanel });
}

} // namespace Game
