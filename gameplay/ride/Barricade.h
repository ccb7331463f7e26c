#pragma once
// Barricade: a road block; a touch of the bus is a crash (scene component).
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace DorloBus::Runner {

class Barricade : public Engine::Component {
public:
    // The barricade's position, its scene object and its road type.
    QEV::PlainEvent<void(Engine::Vector3, Engine::SceneObject&, RoadType)> OnHit;

    RoadType _roadType { RoadType::Road1 };
};

} // namespace DorloBus::Runner
