#pragma once
// PanelUIBlocker: a dimming image behind a panel, on the panel's object. From the moment the
// panel starts to show it catches pointer hits (taps behind the panel are swallowed) and fades
// its alpha to `_colorAEnabled` over 0.5 s; from the moment the panel starts to hide it stops
// catching hits at once and fades to 0 over 0.5 s. A new fade replaces the one running. The fades
// run in the tween library's default time, as the panel's slide does. Lives with its object.
#include "core/utility/ScopedConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "shell/ui/UIPanelBase.h"

namespace Game::Base::UI {

class PanelUIBlocker : public Engine::Component {
public:
    static constexpr float FadeDuration = 0.5f;

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<::UI::Image> _imageBlocker;
    float _colorAEnabled { 0.5f };
    // Found on the same object by the creation hook.
    Engine::Handle<UIPanelBase> _panelUIBase;

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPanelShownFully() { }
    void OnStartShowPanel();
    void OnStartHidePanel();
    void FadeTo(float alpha);

    Tween::TweenHandle _fade;
    QEV::ScopedConnection _shownFully;
    QEV::ScopedConnection _startShow;
    QEV::ScopedConnection _startHide;
};

} // namespace Game::Base::UI
