/*
 * Ties an image's raycast flag and alpha to the show and hide events of the panel on the same
 * object. The events are connected only between OnEnable and OnDisable, and both handlers send
 * their fades through FadeTo.
 */
#include "shell/ui/PanelUIBlocker.h"

#include "platform/engine/Log.h"
#include "platform/ui/UiTweens.h"

namespace Game::Base::UI {

void PanelUIBlocker::OnCreate()
{
    _panelUIBase = GetComponent<UIPanelBase>();
    if (!_panelUIBase)
        Engine::Log::Error("PanelUIBlocker: there is no panel on " + name());
    // Off until the first show event, so the image does not take taps meant for other things.
    if (::UI::Image* image = _imageBlocker.Get())
        image->SetRaycastTarget(false);
}

void PanelUIBlocker::OnEnable()
{
    UIPanelBase* panel = _panelUIBase.Get();
    if (!panel)
        return;
    _shownFully = panel->OnPanelShownFully.Connect(QEV::Bind(this, &PanelUIBlocker::OnPanelShownFully));
    _startShow = panel->OnStartShowPanel.Connect(QEV::Bind(this, &PanelUIBlocker::OnStartShowPanel));
    _startHide = panel->OnStartHidePanel.Connect(QEV::Bind(this, &PanelUIBlocker::OnStartHidePanel));
}

void PanelUIBlocker::OnDisable()
{
    _shownFully.Disconnect();
    _startShow.Disconnect();
    _startHide.Disconnect();
}

void PanelUIBlocker::OnStartShowPanel()
{
    FadeTo(_colorAEnabled);
    if (::UI::Image* image = _imageBlocker.Get())
        image->SetRaycastTarget(true);
}

void PanelUIBlocker::OnStartHidePanel()
{
    FadeTo(0.0f);
    if (::UI::Image* image = _imageBlocker.Get())
        image->SetRaycastTarget(false);
}

void PanelUIBlocker::FadeTo(float alpha)
{
    // The old fade must go first, or two tweens would write different alphas to the same image.
    _fade.Kill(false);
    _fade = {};
    if (::UI::Image* image = _imageBlocker.Get())
        _fade = Tween::FadeTo(*image, alpha, FadeDuration);
}

} // namespace Game::Base::UI
