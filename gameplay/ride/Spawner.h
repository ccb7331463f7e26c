#pragma once
// Spawner: places a random choice of a road segment's objects on its spawn points (scene
// component, one per segment).
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class Spawner : public Engine::Component {
public:
    RoadType _roadType { RoadType::Road1 };

    // Deactivates every object of the segment.
    void HideAllObjects();
};

} // namespace DorloBus::Runner
