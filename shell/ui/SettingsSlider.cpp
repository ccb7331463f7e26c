/*
 * Flips a settings menu between open and closed. sliderShown changes at the start of a move, so it
 * tells where the menu is heading, while isMoving tells whether the turn is still running. Hiding
 * the UI and the back key go through the same toggle as a press, each after checking that the menu
 * is open.
 */
#include "shell/ui/SettingsSlider.h"

#include "platform/tween/Library.h"
#include "platform/tween/MoveTweens.h"

void SettingsSlider::OnStart()
{
    sliderShown = false;
    isMoving = false;
    if (Engine::RectTransform* rotator = Rotator.Get())
        rotator->SetLocalEulerAngles(Engine::Vector3::Zero());
    if (Engine::RectTransform* slider = Slider.Get())
        slider->SetLocalPosition(Engine::Vector3::Zero());
}

void SettingsSlider::ShowMenu()
{
    // An unfinished turn is dropped, so its closing callback can't clear isMoving while the new
    // one runs.
    if (seq.IsActive() && isMoving)
        seq.Kill();
    isMoving = true;
    sliderShown = !sliderShown;

    seq = Tween::Library::Sequence();
    seq.SetLink(GetObjectId());
    if (Engine::RectTransform* rotator = Rotator.Get()) {
        const Engine::Vector3 angles = sliderShown ? Engine::Vector3 { 0.0f, 0.0f, 180.0f } : Engine::Vector3::Zero();
        seq.Append(Tween::MoveTweens::LocalRotate(*rotator, angles, sliderDeuration));
    }
    if (Engine::RectTransform* slider = Slider.Get()) {
        // A menu 300 units high slides to y 300 when opening and to 0 when closing.
        const float height = sliderShown ? slider->rect().height : 0.0f;
        _slide = Tween::MoveTweens::LocalMoveY(*slider, height, sliderDeuration, Tween::Snapping::WholeUnits)
                     .SetEase(Tween::Ease::OutSine);
    }
    Engine::Handle<SettingsSlider> self = this;
    seq.AppendCallback([self] {
        if (SettingsSlider* slider = self.Get())
            slider->isMoving = false;
    });
}

void SettingsSlider::HideMenu()
{
    if (sliderShown)
        ShowMenu();
}

void SettingsSlider::OnUiShown(bool visible)
{
    if (!visible && sliderShown)
        ShowMenu();
}

bool SettingsSlider::OnEsc()
{
    if (!sliderShown)
        return false;
    ShowMenu();
    return true;
}
