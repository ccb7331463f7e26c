#pragma once
// GasStationUnitController: the pump of the gas station (scene component under the gas
// station's root). While the fill button is held it offers the tank a fraction per frame through
// OnTankFill, counts the litres that the tank took and keeps the bill, the money taken up to the
// next whole number, under "FuelCost" in QEV::BufferManager (an int) for the checkout. A new
// price is drawn, and the litres restart at 0, at every enable; the stored bill is left alone
// (the checkout clears it).
#include "core/utility/Delegate.h"
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/AnswerEvent.h"
#include "gameplay/ride/FuelSceneValues.h"
#include "gameplay/ride/GasStationController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

class GasStationUnitController : public Engine::Component {
public:
    // ---- Static event -----------------------------------------------------------------------
    using Callback = QEV::Delegate<bool(float)>;
    // The tank fraction offered; the answer is false when the tank takes no more. The call
    // answers the last handler's answer (the tank is the one handler).
    static QEV::AnswerEvent<bool(float)> OnTankFill;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // Key of the fuel bill in QEV::BufferManager.
    static constexpr const char* kFuelCostKey = "FuelCost";

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<UI::Text> _fuelText;  // optional: litres, two decimals
    Engine::Handle<UI::Text> _moneyText; // optional: the bill
    float tank_volume { FuelSceneValues::tankVolume };
    float price { 0.5f }; // drawn anew at every enable
    float fuel_k { FuelSceneValues::fuelK };

    // ---- Pump -------------------------------------------------------------------------------
    // The enable hook's reset without subscribing: a new price, litres 0, filling allowed.
    void Init();
    void OnStateChange(GasStationController::States state);
    void OnFillDown();
    void OnFillUp();
    void OnTankFull();
    void UpdateGUI();

    float FilledFuelAmount() const { return _filledFuelAmount; }
    // ceiling(litres × price).
    int Bill() const;

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    float _filledFuelAmount { 0.0f };
    bool _fillAllowed { true };
    bool _fillPressed { false };
    QEV::ScopedConnection _stateConnection;
    QEV::ScopedConnection _tankFullConnection;
};
