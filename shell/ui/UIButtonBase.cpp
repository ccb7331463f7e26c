/*
 * Forwards engine clicks to the derived button and its listeners, and scales the button in and out
 * through one shared helper.
 */
#include "shell/ui/UIButtonBase.h"

#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"

namespace Game::Base::UI {

void UIButtonBase::OnCreate()
{
    Button = GetComponent<::UI::Button>();
    // Without a Button no listener is added, so no click reaches ButtonPressed.
    if (!Button) {
        Engine::Log::Error("UIButtonBase: there is no Button on " + name());
        return;
    }
    Button->onClick.AddListener(this, [this] {
        ButtonPressed();
        OnButtonPressed.Invoke(this);
    });
}

void UIButtonBase::AnimateAppear(bool immediate)
{
    AnimateScaleTo(1.0f, immediate, Tween::Ease::OutElastic);
}

void UIButtonBase::AnimateHide(bool immediate)
{
    AnimateScaleTo(0.0f, immediate, Tween::Ease::Linear);
}

void UIButtonBase::AnimateScaleTo(float scale, bool immediate, Tween::Ease ease)
{
    // Killed in the immediate case too, or the old tween would overwrite the scale set below.
    _scaleTween.Kill(false);
    _scaleTween = {};
    if (immediate)
        GetTransform()->SetLocalScale({ scale, scale, scale });
    else
        _scaleTween = Tween::ScaleTo(*GetTransform(), scale, 0.5f).SetEase(ease);
}

} // namespace Game::Base::UI
