#pragma once
// BusMovement: moves the bus along the road and between its three strips (scene component on the
// bus).
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/RoadStripT.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace DorloBus::Runner {

class BusMovement : public Engine::Component {
public:
    // The strip point the bus heads for.
    QEV::PlainEvent<void(Engine::Transform&)> OnChangeStrip;

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Engine::Transform> _myTransform;
    Engine::Handle<Engine::Transform> _centrePoint;
    Engine::Handle<Engine::Transform> _upPoint;
    Engine::Handle<Engine::Transform> _downPoint;

    bool IsControllable() const { return _isControllable; }
    void SetIsControllable(bool controllable) { _isControllable = controllable; }
    RoadStripT RoadStripType() const { return _roadStripType; }

    void Move(float speed);
    void MoveUp();
    void MoveDown();
    void MoveToBusStop();
    void ChangeStip(Engine::Transform& stripPoint);
    void KillTween();

private:
    RoadStripT _roadStripType { RoadStripT::Centre };
    bool _isControllable { true };
};

} // namespace DorloBus::Runner
