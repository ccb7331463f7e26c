#pragma once
// WarningPanel: the ride's warning panel (apart from the framework's message box QEV::WarningPanel).
// It slides in with one picture for the game state that went wrong and waits for its confirm
// button; a press slides it out and runs the confirm action that the last Show gave, once: a
// second press before the next Show only hides. The confirm button pulses from each Show until
// the panel is disabled. One per ride scene; Instance is the last one created, and reads null
// once that panel is gone. Lives with its object.
#include "core/utility/ScopedConnection.h"
#include "platform/engine/Handle.h"
#include "shell/ui/GameStates.h"
#include "shell/ui/UIPanelBase.h"
#include "shell/ui/WarningButtonConfirm.h"
#include "shell/ui/WarningStateGraphic.h"

#include <vector>

class WarningPanel : public Game::Base::UI::UIPanelBase {
public:
    // The last created warning panel, or null once it is destroyed.
    static WarningPanel* Instance() { return _instance.Get(); }

    // ---- Scene data -------------------------------------------------------------------------
    std::vector<Engine::Handle<WarningStateGraphic>> _stateParams;
    Engine::Handle<WarningButtonConfirm> _buttonConfirm;

    // ---- Showing ----------------------------------------------------------------------------
    using UIPanelBase::Show;
    // Slides in, starts the confirm button's pulse, keeps onConfirm and shows the state's picture.
    void Show(GameStates gameState, Action onConfirm);
    // Hides every picture, then shows the first one of the state (none when there is none).
    void SelectGraphic(GameStates gameState);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void PanelStartShowing() override { }
    void PanelShown() override { }
    void PanelHidden() override { }

private:
    // Slides out, then runs the kept action (at once, while the panel slides) and forgets it.
    void OnConfirm(Game::Base::UI::UIButtonBase* button);

    Action _confirmAction;
    QEV::ScopedConnection _confirmConnection;

    static inline Engine::Handle<WarningPanel> _instance;
};
