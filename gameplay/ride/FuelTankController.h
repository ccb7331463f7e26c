#pragma once
// FuelTankController: the bus's single fuel tank, its level from 0 to 1 (scene component, one
// per ride scene). The level drains while the game flow is in Runner and the bus moves, changes
// through WasteFuel (a negative quantity adds fuel: the canister, the fuel bonus) and rises while
// the pump fills. Every change raises OnTankLvlChange; reaching 0 raises OnTankEmpty once (again
// only after the level was above 0), ending at 1 raises OnTankFull, and crossing the minimum
// level raises OnTankAboveMinLvl or OnTankBelowMinLvl.
//
// A drain step or WasteFuel first takes a fifth of the quantity off directly (no events, no
// clamp) and then applies the whole quantity with its events, so the level moves by 1.2 times
// the quantity and the minimum-level test sees the level after the first fifth. The pump's
// FillTank applies its amount once.
//
// The level is set to 1 at every enable: keep the tank on an object that stays enabled for the
// whole ride. Static events live as long as the program; Engine::Reset clears them. Handlers of
// this component end with it (ScopedConnection members).
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/FuelSceneValues.h"
#include "gameplay/ride/GameController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

class FuelTankController : public Engine::Component {
public:
    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void()>;
    using ValCallback = QEV::Delegate<void(float)>;

    // A change ended with a full tank (every such change, not only the first).
    static QEV::PlainEvent<void()> OnTankFull;
    // The level rose above the minimum level.
    static QEV::PlainEvent<void()> OnTankAboveMinLvl;
    // The level fell to the minimum level or below.
    static QEV::PlainEvent<void()> OnTankBelowMinLvl;
    // The new level, 0 to 1.
    static QEV::PlainEvent<void(float)> OnTankLvlChange;

    // The ride's tank: the first one made while none lives; reads null once it is destroyed.
    static Engine::Handle<FuelTankController> Instance;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // ---- Scene data -------------------------------------------------------------------------
    float _minFuelLvl { FuelSceneValues::minFuelLvl };
    // Drain in level units per second of driving, before the drain's extra fifth.
    float _wastedFuel { FuelSceneValues::wastedFuel };

    // ---- Instance event ---------------------------------------------------------------------
    // The level reached 0 (once until it is above 0 again).
    QEV::PlainEvent<void()> OnTankEmpty;

    // ---- Level ------------------------------------------------------------------------------
    // Drains `quantity` with the extra fifth; a negative quantity adds fuel.
    void WasteFuel(float quantity);
    // The pump's offer: applies `income` and answers whether the tank takes more (level below 1).
    bool FillTank(float income);
    // Applies a change with every event.
    void CheckFuelLvl(float lvl_change);
    // Raises the minimum-level crossing events for a change from `before` to `after`.
    void CheckMinLvl(float before, float after);
    bool IsFuelAboveMin() const { return _fuelLvl > _minFuelLvl; }
    float GetFuelLevel() const { return _fuelLvl; }

    // Set by the bus while it drives or stands.
    bool IsMoving() const { return _isMoving; }
    void SetIsMoving(bool moving) { _isMoving = moving; }

    // Level 1, announced at the end of the frame (the enable hook without subscribing).
    void Init();
    void OnGameStateChange(GameController::GameStates state);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Engine::Routine DelayedAnnounce();

    GameController::GameStates curState { GameController::GameStates::Runner };
    float _fuelLvl { 1.0f };
    bool _isMoving { true };
    bool _isTankEmpty { false };
    QEV::ScopedConnection _fillConnection;
    QEV::ScopedConnection _stateConnection;
};
