#include "gameplay/ride/BusController.h"

#include "gameplay/ride/FuelTankController.h"

namespace DorloBus::Runner {

void BusController::Move()
{
    if (FuelTankController* tank = _fuelTankController.Get())
        tank->SetIsMoving(true);
}

void BusController::Stop()
{
    if (FuelTankController* tank = _fuelTankController.Get())
        tank->SetIsMoving(false);
}

void BusController::BusStop() { }
void BusController::BusStopDeparture() { }
void BusController::BoostCar() { }
void BusController::ChangeSortingOrder(Engine::Transform& stripPoint) { (void)stripPoint; }

} // namespace DorloBus::Runner
