#include "gameplay/ride/BusController.h"

namespace DorloBus::Runner {

void BusController::Move() { }
void BusController::Stop() { }
void BusController::BusStop() { }
void BusController::BusStopDeparture() { }
void BusController::BoostCar() { }

} // namespace DorloBus::Runner
