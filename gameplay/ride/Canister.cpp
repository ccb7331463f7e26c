/*
 * Refuels the ride's tank when the bus touches the canister, then takes the canister off the road.
 */
#include "gameplay/ride/Canister.h"

#include "gameplay/ride/BusController.h"
#include "gameplay/ride/FuelTankController.h"
#include "media/audio/AudioController.h"
#include "platform/physics2d/Collider2D.h"

namespace DorloBus::Runner {

void Canister::OnTriggerEnter(Engine::Collider2D& other)
{
    if (other.GetComponent<BusController>() != nullptr)
        AddFuel();
}

void Canister::AddFuel()
{
    QEV::AudioController::PlaySound("Bonus", QEV::StreamGroup::FX);
    // Without a living tank the fuel is skipped, but the sound still plays and the canister still
    // hides.
    if (FuelTankController* tank = FuelTankController::Instance.Get())
        tank->WasteFuel(-_canisterFuelAmount);
    GetSceneObject()->SetActive(false);
}

} // namespace DorloBus::Runner
