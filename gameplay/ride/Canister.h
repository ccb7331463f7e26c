#pragma once
// Canister: a fuel canister on the road (scene component). The bus (a collider whose object
// carries the BusController) takes it: "Bonus" sounds, the ride's tank (FuelTankController::
// Instance, when one lives) gets `_canisterFuelAmount` through WasteFuel with the quantity
// negated, and the canister deactivates itself.
#include "gameplay/ride/BaseRoadObject.h"

namespace DorloBus::Runner {

class Canister : public BaseRoadObject {
public:
    float _canisterFuelAmount { 0.13f };

    // The pick-up: the sound, the fuel, the canister hides.
    void AddFuel();

    void OnTriggerEnter(Engine::Collider2D& other) override;
};

} // namespace DorloBus::Runner
