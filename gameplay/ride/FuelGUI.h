#pragma once
// FuelGUI: the fuel gauge of the ride and of the gas station (scene component, global namespace).
// It shows the tank's level on the ride's slider and on the bus's indicator at the gas station,
// colours the fill from green (full) through yellow (half) to red (empty), shows the low-fuel sign
// and the gas-station button below a level of 0.2, and scales the bus's indicators during a fill.
//
// At the gas station the colour follows the bus indicator's fill (from ready_to_fill on); when
// the game flow returns to Runner it follows the ride gauge's own fill again. Its handlers of the
// tank, the game flow and the gas station are added in the enable hook and end with the disable
// hook; its tweens die with the objects they move.
//
// Instance is the first gauge made while none lives: a later one takes over (at its creation or
// enable hook) once that one is gone, and Instance reads null while none lives.
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GasStationController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <vector>

class FuelGUI : public Engine::Component {
public:
    // Below this gauge value the low-fuel sign and the gas-station button show.
    static constexpr float lowFuelLevel = 0.2f;
    static constexpr float indicatorScaleSeconds = 0.5f;
    static constexpr float showMoveSeconds = 0.5f;
    static constexpr float fillingIndicatorScale = 1.5f;

    // The ride's gauge, or null while none lives.
    static FuelGUI* Instance() { return _instance.Get(); }
    // Forgets the instance (Engine::Reset).
    static void ResetStatics() { _instance = nullptr; }

    // ---- Scene data -------------------------------------------------------------------------
    // The fuel indicators on the bus at the gas station, scaled together.
    std::vector<Engine::Handle<Engine::SceneObject>> gasIndicators;
    Engine::Handle<UI::Slider> progress_bar;               // the ride's gauge
    Engine::Handle<UI::Slider> progress_bar_bus_indicator; // the bus's gauge at the gas station
    Engine::Handle<Engine::SceneObject> outOfFuel;         // the low-fuel sign
    Engine::Handle<Engine::SceneObject> gasStationButton;  // the object of the ride's gas-station button
    Engine::Handle<Engine::Transform> _progressBarDefaultPosition;
    // The image whose colour shows the level: the ride gauge's fill (the bus indicator's fill at
    // the gas station).
    Engine::Handle<UI::Image> fill_bar;

    // ---- Handlers ---------------------------------------------------------------------------
    // The tank's new level, 0 to 1.
    void UpdateGUI(float val);
    void OnGameStateCHange(GameController::GameStates state);
    void GasStationController_OnStateChange(GasStationController::States state);
    // The bus has stopped: the gas-station button hides.
    void OnStop();

    // ---- Showing ----------------------------------------------------------------------------
    void ShowGasStationButton();
    // Every object of gasIndicators scales uniformly to `scale` over half a second.
    void ScaleBusIndicator(float scale);
    // The gauge moves to _progressBarDefaultPosition over half a second; the gauge and the bus
    // indicator show (true) or hide.
    void ShowGUI(bool param);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClaimInstance();
    void ColourFill(float val);

    std::vector<Tween::TweenHandle> _indicatorTweens; // one per object of gasIndicators
    Tween::TweenHandle _showMove;
    QEV::ScopedConnection _tankConnection;
    QEV::ScopedConnection _gameStateConnection;
    QEV::ScopedConnection _gasStationConnection;

    static inline Engine::Handle<FuelGUI> _instance;
};
