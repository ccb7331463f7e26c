#pragma once
// BusMovement: moves the bus along the road and between its three strips (scene component on the
// bus). The strip the bus is on changes only when its trigger enters a RoadStrip, so a second
// press before the bus reached the new strip acts on the strip it left. A strip change tweens the
// bus's height to the strip point's and tilts the bus back to level from the table's angle; the
// strip buttons act only while the bus is controllable.
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/RoadStripT.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenHandle.h"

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
    Engine::Handle<Skeleton::SkeletonAnimation> _busSkeleton; // the bus's look; the movement does not use it

    bool IsControllable() const { return _isControllable; }
    void SetIsControllable(bool controllable) { _isControllable = controllable; }
    RoadStripT RoadStripType() const { return _roadStripType; }

    void Move(float speed);
    void MoveUp();
    void MoveDown();
    void MoveToBusStop();
    void ChangeStip(Engine::Transform& stripPoint);
    void KillTween();

    // ---- Hooks ------------------------------------------------------------------------------
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    // The bus's transform: `_myTransform`, or this object's when none is set.
    Engine::Transform& Body() const;
    // Heads for the point and tilts the bus by `tilt` degrees, settling back to level.
    void ChangeStrip(const Engine::Handle<Engine::Transform>& point, float tilt);

    RoadStripT _roadStripType { RoadStripT::Centre };
    bool _isControllable { true };
    Tween::TweenHandle _rotateTween;
    Tween::TweenHandle _moveTween;
};

} // namespace DorloBus::Runner
