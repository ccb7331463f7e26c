/*
 * Moves the bus forward by plain per-frame steps and across the strips by short tweens on the same
 * transform. A button press picks the neighbouring strip point from the current strip, and
 * ChangeStrip adds a tilt to the height tween that ChangeStip starts. The current strip is not set
 * by these methods but by the trigger hook, so it lags behind the press.
 */
#include "gameplay/ride/BusMovement.h"

#include "gameplay/ride/RoadStrip.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/TransformTweens.h"

namespace DorloBus::Runner {

namespace {

constexpr float kStripChangeSeconds = 0.2f;
constexpr float kTiltUp = 7.0f;
constexpr float kTiltDownFromCentre = -4.0f;
constexpr float kTiltDownFromUp = -7.0f;

} // namespace

Engine::Transform& BusMovement::Body() const
{
    if (Engine::Transform* transform = _myTransform.Get())
        return *transform;
    return *GetTransform();
}

void BusMovement::Move(float speed)
{
    // The position is read afresh each frame and only x changes, which keeps the height that a
    // running strip tween has just set.
    Engine::Transform& body = Body();
    Engine::Vector3 position = body.position();
    position.x += speed * Engine::Time::deltaTime();
    body.SetPosition(position);
}

void BusMovement::MoveUp()
{
    if (!_isControllable)
        return;
    KillTween();
    switch (_roadStripType) {
    case RoadStripT::Centre:
        ChangeStrip(_upPoint, kTiltUp);
        break;
    case RoadStripT::Down:
        ChangeStrip(_centrePoint, kTiltUp);
        break;
    case RoadStripT::Up:
        break;
    }
}

void BusMovement::MoveDown()
{
    if (!_isControllable)
        return;
    KillTween();
    switch (_roadStripType) {
    case RoadStripT::Centre:
        ChangeStrip(_downPoint, kTiltDownFromCentre);
        break;
    case RoadStripT::Up:
        ChangeStrip(_centrePoint, kTiltDownFromUp);
        break;
    case RoadStripT::Down:
        break;
    }
}

void BusMovement::MoveToBusStop()
{
    // Control goes first, so no button can steer the bus off the stop's strip; BusController gives
    // it back on departure. ChangeStip is used directly here, so this move has no tilt.
    _isControllable = false;
    KillTween();
    if (_roadStripType == RoadStripT::Down)
        return;
    if (Engine::Transform* point = _downPoint.Get())
        ChangeStip(*point);
}

void BusMovement::ChangeStrip(const Engine::Handle<Engine::Transform>& point, float tilt)
{
    Engine::Transform* target = point.Get();
    if (target == nullptr)
        return;
    ChangeStip(*target);
    // The tilt has to start after ChangeStip, which sets the bus level and would otherwise wipe
    // out the starting angle.
    _rotateTween.Kill();
    _rotateTween = Tween::LocalRotateZFrom(Body(), tilt, kStripChangeSeconds);
}

void BusMovement::ChangeStip(Engine::Transform& stripPoint)
{
    // Listeners hear of the change before the height tween starts, so BusController switches the
    // sorting order at the start of the move, not on arrival.
    OnChangeStrip.Invoke(stripPoint);
    Engine::Transform& body = Body();
    body.SetLocalEulerAngles({});
    _moveTween.Kill();
    _moveTween = Tween::MoveY(body, stripPoint.position().y, kStripChangeSeconds);
}

void BusMovement::KillTween()
{
    _rotateTween.Kill();
    _moveTween.Kill();
}

void BusMovement::OnTriggerEnter(Engine::Collider2D& other)
{
    if (const RoadStrip* strip = other.GetComponent<RoadStrip>())
        _roadStripType = strip->RoadStripType();
}

void BusMovement::OnDestroy() { KillTween(); }

} // namespace DorloBus::Runner
