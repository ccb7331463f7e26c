#pragma once
// Road: one of the ride's road segments, which leapfrog ahead of the bus (scene component).
//
// When the bus (a collider whose object carries the BusController) enters the segment's trigger,
// the segment jumps 2 s of real time later, also while the game stands at time scale 0: to the
// position of `_nextPointTransform`, then its spawner rolls its objects, then OnChangePosition
// is raised. A bus entry while a jump is pending schedules no second one. The pending jump dies
// with the segment.
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"

namespace DorloBus::Runner {

class Spawner;

class Road : public Engine::Component {
public:
    // Real seconds from the bus's entry to the jump.
    static constexpr float jumpDelay = 2.0f;

    // The segment's type, raised after each jump.
    QEV::PlainEvent<void(RoadType)> OnChangePosition;

    Engine::Handle<Spawner> _spawner;
    Engine::Handle<Engine::Transform> _nextPointTransform;
    RoadType _roadType { RoadType::Road1 };

    // Jumps to the next point, rolls the spawner, raises OnChangePosition.
    void ChangePosition();

    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Tween::TweenHandle _jump;
};

} // namespace DorloBus::Runner
