#pragma once
// BusWheel: marks a wheel collider of the bus with its wheel (scene component).
#include "gameplay/ride/WheelType.h"
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class BusWheel : public Engine::Component {
public:
    DorloBus::Runner::WheelType WheelType() const { return _wheelType; }
    void SetWheelType(DorloBus::Runner::WheelType type) { _wheelType = type; }

private:
    DorloBus::Runner::WheelType _wheelType { WheelType::Front };
};

} // namespace DorloBus::Runner
