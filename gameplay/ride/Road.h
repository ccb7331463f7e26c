#pragma once
// Road: one of the ride's road segments, which leapfrog ahead of the bus (scene component).
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace DorloBus::Runner {

class Spawner;

class Road : public Engine::Component {
public:
    // The segment's type, raised after each jump.
    QEV::PlainEvent<void(RoadType)> OnChangePosition;

    Engine::Handle<Spawner> _spawner;
    Engine::Handle<Engine::Transform> _nextPointTransform;
    RoadType _roadType { RoadType::Road1 };
};

} // namespace DorloBus::Runner
