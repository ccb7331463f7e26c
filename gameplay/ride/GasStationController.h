#pragma once
// GasStationController: the steps of the gas-station mini-game (scene component). It must sit on
// an object that stays active during the ride, outside its root `_self`, since it hears the game
// flow's state changes: its own state shows the root and starts a visit, any other hides it.
//
// A visit: start (pistol shown) → the pistol reaches the filler → get_ready_to_fill → the
// attendant is ready → ready_to_fill ⇄ is_filling while the fill button is pressed and released
// → the full tank cross-fades to the checkout → the paid checkout raises OnGotoPlayground.
// A full tank counts only while a visit is filling (root shown, step ready_to_fill or
// is_filling): the tank also reports full at the ride's start and after a canister.
//
// Static events live as long as the program; Engine::Reset clears them. Handlers of this
// component end with it (ScopedConnection members); the cross-fade's completion does nothing
// once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/EnumNames.h"
#include "core/utility/PlainEvent.h"
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/FuelSceneValues.h"
#include "gameplay/ride/GameController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/ui/UIPanelBase.h"

#include <cstdint>

class GasStationController : public Engine::Component {
public:
    // The steps of a visit; `checkout` is declared and handled by listeners, never entered.
    enum class States : int32_t {
        start = 0,
        get_ready_to_fill = 1,
        ready_to_fill = 2,
        is_filling = 3,
        checkout = 4,
    };

    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void(States)>;
    using EndCallback = QEV::Delegate<void()>;

    // The new step.
    static QEV::PlainEvent<void(States)> OnStateChange;
    // The visit is paid: the game flow returns to the ride.
    static QEV::PlainEvent<void()> OnGotoPlayground;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // ---- Scene data -------------------------------------------------------------------------
    GameController::GameStates gameState { FuelSceneValues::gasStationState };
    Engine::Handle<UI::Button> _refillerBtn; // the fill button whose interactable flag a press checks
    Engine::Handle<Engine::SceneObject> _self; // root of the mini-game
    Engine::Handle<Engine::SceneObject> _gasStation;
    Engine::Handle<Engine::SceneObject> _checkout;
    Engine::Handle<Engine::SceneObject> _pistolShadow;
    // The objects of the pistol and of the fill button, shown and hidden by the steps.
    Engine::Handle<Engine::SceneObject> _fuelPistolBtnController;
    Engine::Handle<Engine::SceneObject> _refillButton;
    // The ride HUD's hide call (RunnerCanvas::DeactivateCanvas, bound to its component).
    QEV::Delegate<void()> _runnerCanvasDeactivate;
    Engine::Handle<Game::Base::UI::UIPanelBase> _petrolStationPanel;
    Engine::Handle<UI::Image> _fade; // full-screen image of the cross-fade to the checkout

    // ---- Steps ------------------------------------------------------------------------------
    void OnGameStateChange(GameController::GameStates state);
    void Init();
    void SwitchState(States next_state);
    States CurrentState() const { return current_state; }

    void OnCallRefiller();
    void OnRefillerReady();
    void GoToCheckOut();
    void GoBack();

    // The fill button's press and release (scene control events); StartFill and EndFill skip the
    // interactable test.
    void ButtonDownRefiiler();
    void ButtonExitRefiiler();
    void StartFill();
    void EndFill();

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool VisitIsFilling() const;
    void ShowCheckOut();
    void ShowPanel(bool show);

    States current_state { States::start };
    Tween::TweenHandle _fadeTween;
    QEV::ScopedConnection _gameStateConnection;
    QEV::ScopedConnection _callRefillerConnection;
    QEV::ScopedConnection _refillerReadyConnection;
    QEV::ScopedConnection _tankFullConnection;
    QEV::ScopedConnection _paySuccessConnection;
};

template <>
struct QEV::EnumValues<GasStationController::States> {
    using States = GasStationController::States;
    static constexpr EnumEntry<States> values[] {
        { States::start, "start" },
        { States::get_ready_to_fill, "get_ready_to_fill" },
        { States::ready_to_fill, "ready_to_fill" },
        { States::is_filling, "is_filling" },
        { States::checkout, "checkout" },
    };
};
