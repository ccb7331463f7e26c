#pragma once
// RoadStrip: the trigger along one strip of the road; the bus learns its strip from it (scene
// component).
#include "gameplay/ride/RoadStripT.h"
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class RoadStrip : public Engine::Component {
public:
    RoadStripT RoadStripType() const { return _roadStripType; }
    void SetRoadStripType(RoadStripT type) { _roadStripType = type; }

private:
    RoadStripT _roadStripType { RoadStripT::Centre };
};

} // namespace DorloBus::Runner
