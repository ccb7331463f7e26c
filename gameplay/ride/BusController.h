#pragma once
// BusController: drives the ride's bus (scene component on the bus).
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class BusController : public Engine::Component {
public:
    // ---- Instance events --------------------------------------------------------------------
    QEV::PlainEvent<void()> OnBusStop;
    QEV::PlainEvent<void()> OnStop;
    QEV::PlainEvent<void()> OnBusStopDeparture;

    // ---- Driving ----------------------------------------------------------------------------
    void Move();
    void Stop();
    void BusStop();
    void BusStopDeparture();
    void BoostCar();
};

} // namespace DorloBus::Runner
