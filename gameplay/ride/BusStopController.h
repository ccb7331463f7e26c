#pragma once
// BusStopController: places the ride's bus stops and halts the bus at them (scene component).
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class BusStopController : public Engine::Component {
public:
    // ---- Instance events --------------------------------------------------------------------
    // An ordinary stop has been placed.
    QEV::PlainEvent<void()> OnSpawnBusStop;
    // The bus has waited at the final stop.
    QEV::PlainEvent<void()> OnCutScene;
};

} // namespace DorloBus::Runner
