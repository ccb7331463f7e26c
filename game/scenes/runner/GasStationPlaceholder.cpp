/*
 * Moves a gas-station visit along by raising the events for pistol, attendant and payment. State
 * changes only set flags; OnFrame later turns them into events, at most one per frame and in that
 * order. While a level loads, nothing is raised and the wait doesn't advance.
 */
#include "game/scenes/runner/GasStationPlaceholder.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "gameplay/ride/CheckOutController.h"
#include "gameplay/ride/FuelPistolBtnController.h"
#include "gameplay/ride/RefillerController.h"
#include "platform/engine/Time.h"

namespace Game::RunnerScene {

namespace {

void Log(const char* text) { QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game, text); }

} // namespace

void GasStationPlaceholder::OnEnable()
{
    _stateConnection
        = GasStationController::OnStateChange.Connect(QEV::Bind(this, &GasStationPlaceholder::OnStateChange));
}

void GasStationPlaceholder::OnDisable()
{
    _stateConnection.Disconnect();
    // Dropping the pending steps keeps a later enable from raising events for a visit that was cut
    // off.
    _pistolPending = _attendantPending = false;
}

void GasStationPlaceholder::OnStateChange(GasStationController::States state)
{
    if (state == GasStationController::States::start) {
        _pistolPending = true;
        _waited = 0.0f;
        // Each visit starts unpaid; otherwise the checkout would be paid on the first visit only.
        _checkoutPaid = false;
    } else if (state == GasStationController::States::get_ready_to_fill) {
        _attendantPending = true;
    }
}

// One step per frame, each raising its event outside the station's own handlers.
void GasStationPlaceholder::OnFrame()
{
    if (QEV::SceneManagement::SceneLoaderBase::IsLoadingLevel())
        return;
    if (_pistolPending) {
        _waited += Engine::Time::unscaledDeltaTime();
        // Returning here also holds back the later steps. With a delay of 1 and frames of 0.4 s,
        // the sum goes 0.4, 0.8, 1.2, so the third frame fires.
        if (_waited < delay)
            return;
        // Cleared before the event, so that a handler which starts a new step doesn't have its
        // flag wiped afterwards.
        _pistolPending = false;
        Log("Gas-station placeholder: the pistol is in the filler");
        FuelPistolBtnController::OnCallRefiller.Invoke();
        return;
    }
    if (_attendantPending) {
        _attendantPending = false;
        Log("Gas-station placeholder: the attendant is ready");
        RefillerController::OnRefillerReady.Invoke();
        return;
    }
    // The handle is resolved on each frame; if it yields null, no payment is raised.
    const Engine::SceneObject* checkout = _checkout.Get();
    if (!_checkoutPaid && checkout != nullptr && checkout->ActiveInHierarchy()) {
        _checkoutPaid = true;
        Log("Gas-station placeholder: the checkout is paid");
        CheckOutController::OnPaySuccess.Invoke();
    }
}

} // namespace Game::RunnerScene
