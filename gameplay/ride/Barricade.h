#pragma once
// Barricade: a road block; a touch of the bus is a crash (scene component). Its trigger-enter
// hook raises OnHit for a collider whose object carries the bus's BusController; the barricade
// does not hide itself (the crash controller does).
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/BaseRoadObject.h"
#include "gameplay/ride/RoadType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace DorloBus::Runner {

class Barricade : public BaseRoadObject {
public:
    // The barricade's position, its scene object and its road type.
    QEV::PlainEvent<void(Engine::Vector3, Engine::SceneObject&, RoadType)> OnHit;

    RoadType _roadType { RoadType::Road1 };

    void OnTriggerEnter(Engine::Collider2D& other) override;
};

} // namespace DorloBus::Runner
