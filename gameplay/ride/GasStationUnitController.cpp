/*
 * Turns the steps of the gas station into fuel and money. ready_to_fill and is_filling clear and
 * set a pressed flag, and OnFrame pumps while that flag and the allowed flag are both set. Each
 * accepted offer adds litres, stores the bill and refreshes the labels. A refused offer or a full
 * tank clears the allowed flag, which only Init sets again.
 */
#include "gameplay/ride/GasStationUnitController.h"

#include "core/utility/BufferManager.h"
#include "gameplay/GameplayReset.h"
#include "gameplay/ride/FuelTankController.h"
#include "media/audio/AudioController.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

#include <charconv>
#include <cmath>
#include <string>

QEV::AnswerEvent<bool(float)> GasStationUnitController::OnTankFill;

namespace {

constexpr float kMinPrice = 0.35f;
constexpr float kMaxPrice = 0.65f;
constexpr const char* kPumpSound = "FuelPump";

// Two decimals with a '.' whatever the locale.
std::string FixedTwoDecimals(float value)
{
    // The longest float in this format takes 43 characters: a sign, 39 digits, the point and two
    // decimals. The conversion therefore fits, and since to_chars writes no terminator, the string
    // is built from the end pointer.
    char buffer[48];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

} // namespace

void GasStationUnitController::ResetStatics() { OnTankFill.Clear(); }

void GasStationUnitController::OnCreate() { QEV::RegisterGameplayResetHandler(); }

void GasStationUnitController::OnEnable()
{
    // Runs before the subscriptions, so the first event meets a fresh price and cleared flags.
    Init();
    _stateConnection = GasStationController::OnStateChange.Connect(QEV::Bind(this, &GasStationUnitController::OnStateChange));
    _tankFullConnection = FuelTankController::OnTankFull.Connect(QEV::Bind(this, &GasStationUnitController::OnTankFull));
}

void GasStationUnitController::OnDisable()
{
    _stateConnection.Disconnect();
    _tankFullConnection.Disconnect();
}

void GasStationUnitController::Init()
{
    price = Engine::Random::Range(kMinPrice, kMaxPrice);
    _fillAllowed = true;
    _fillPressed = false;
    _filledFuelAmount = 0.0f;
    UpdateGUI();
}

void GasStationUnitController::OnStateChange(GasStationController::States state)
{
    // Other steps leave the pressed flag as it is.
    if (state == GasStationController::States::ready_to_fill)
        OnFillUp();
    else if (state == GasStationController::States::is_filling)
        OnFillDown();
}

void GasStationUnitController::OnFillDown()
{
    _fillPressed = true;
    QEV::AudioController::PlaySound(kPumpSound, QEV::StreamGroup::FX, 1.0f, true);
}

void GasStationUnitController::OnFillUp()
{
    // Also runs when the attendant becomes ready, before any press, because that raises
    // ready_to_fill too.
    _fillPressed = false;
    QEV::AudioController::StopSound(kPumpSound);
}

void GasStationUnitController::OnTankFull() { _fillAllowed = false; }

void GasStationUnitController::OnFrame()
{
    // With no listener there is no tank to take the fuel, so nothing is counted or billed.
    if (!_fillAllowed || !_fillPressed || !OnTankFill.HasListeners())
        return;
    // A share of the tank, not litres. For example, a 0.02 s frame with fuel_k 0.5 offers 0.01,
    // which for a tank_volume of 50 adds 0.5 litres.
    const float offered = Engine::Time::deltaTime() * fuel_k;
    if (OnTankFill.Invoke(false, offered)) {
        _filledFuelAmount += offered * tank_volume;
        // Written on every accepted frame, so the stored bill keeps up with the litres.
        QEV::BufferManager::SetVar(kFuelCostKey, Bill());
        UpdateGUI();
    } else {
        // Stays false even if the button is pressed again, so the bell rings once and no further
        // offers are made until the next Init.
        _fillAllowed = false;
        QEV::AudioController::StopSound(kPumpSound);
        QEV::AudioController::PlaySound("Bell", QEV::StreamGroup::FX);
    }
}

// Part of a unit is charged as a whole one: 10.5 litres at 0.5 make 5.25, so the bill is 6. With 0
// litres it is 0.
int GasStationUnitController::Bill() const { return static_cast<int>(std::ceil(_filledFuelAmount * price)); }

void GasStationUnitController::UpdateGUI()
{
    if (UI::Text* fuel = _fuelText.Get())
        fuel->SetText(FixedTwoDecimals(_filledFuelAmount));
    if (UI::Text* money = _moneyText.Get())
        money->SetText(std::to_string(Bill()));
}
