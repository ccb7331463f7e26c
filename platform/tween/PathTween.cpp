/*
 * Moves a transform along a curve by distance and reports the waypoints passed. Setup builds the
 * curve; each Walk turns local time into an eased distance, places and turns the transform through
 * Show, and then runs the waypoint callback for the stretch covered. Rewind uses the same Show but
 * reports nothing. The id is resolved at each Show, so no transform pointer is kept between steps.
 */
#include "platform/tween/PathTween.h"

#include "platform/engine/EngineObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tween {

using Engine::Vector3;

namespace {

constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;

} // namespace

void PathTween::Setup(Engine::ObjectId transform, std::span<const Vector3> waypoints, float duration, PathType type,
    PathMode mode, int resolution)
{
    _transform = transform;
    _mode = mode;
    _curve.Build(waypoints, type, resolution);
    SetDuration(duration);
}

bool PathTween::SetWaypointCallback(std::function<void(int)> callback)
{
    // Assigning to a std::function while it runs would destroy the callable being executed, so the
    // change is refused and the old callback stays.
    if (InCallback())
        return false;
    _onWaypointChange = std::move(callback);
    return true;
}

void PathTween::Walk(double from, double to, bool fresh, RenderMode mode)
{
    // Taken before the transform moves, so the later Interrupted checks cover Show as well as each
    // callback.
    const uint64_t epoch = Epoch();
    const float end = DistanceAt(to);
    // The transform moves before any report, so a callback finds it at the end of this step, not
    // at the waypoint itself.
    Show(end, Increments());
    if (mode == RenderMode::Normal && _onWaypointChange && !Interrupted(epoch))
        ReportWaypoints(DistanceAt(from), end, fresh, epoch);
}

void PathTween::Rewind()
{
    Show(0.0f, 0.0);
}

void PathTween::ResetKind()
{
    _transform = {};
    _curve.Clear();
    _mode = PathMode::Ignore;
    _onWaypointChange = nullptr;
}

float PathTween::DistanceAt(double localTime) const
{
    // Easings that overshoot are held at the ends: progress 1.1 still gives the full length, and
    // -0.1 gives 0.
    return std::clamp(EasedProgress(localTime), 0.0f, 1.0f) * _curve.Length();
}

void PathTween::Show(float distance, double increments)
{
    if (IsKilled() || !TargetAlive())
        return;
    auto* transform = static_cast<Engine::Transform*>(Engine::ObjectRegistry::Resolve(_transform));
    if (!transform)
        return;
    Vector3 position = _curve.PointAt(distance);
    // Each increment shifts the whole path by its offset: on a path from 0 to 10, two increments
    // add 20.
    if (increments > 0.0)
        position += _curve.Offset() * float(increments);
    transform->SetPosition(position);
    if (_mode != PathMode::Ignore) {
        const Vector3 direction = _curve.DirectionAt(distance);
        Orient(*transform, WalkingBackward() ? -direction : direction);
    }
}

void PathTween::Orient(Engine::Transform& transform, Vector3 d) const
{
    if (d.SqrMagnitude() < 1e-12f)
        return; // the path does not move here: the rotation stays
    const Vector3 angles = transform.eulerAngles();
    switch (_mode) {
    case PathMode::Ignore:
        return;
    case PathMode::Full3D: {
        // Pitch is negated because a positive x angle tips the forward axis down: straight up
        // gives -90. Travel along +x gives yaw 90.
        const float pitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * Degrees;
        const float yaw = std::atan2(d.x, d.z) * Degrees;
        transform.SetEulerAngles({ pitch, yaw, 0.0f });
        return;
    }
    case PathMode::TopDown2D:
        // Subtracting 90 points the local up axis along the path: travel along +y gives 0, along
        // +x gives -90.
        transform.SetEulerAngles({ angles.x, angles.y, std::atan2(d.y, d.x) * Degrees - 90.0f });
        return;
    case PathMode::Sidescroller2D: {
        // Leftward travel is measured from the left, which keeps the angle within -90 to 90 so the
        // object is not turned upside down. Direction (1, 1) gives 45 and (-1, 1) gives -45.
        const float forward = d.x < 0.0f ? -1.0f : 1.0f;
        transform.SetEulerAngles({ angles.x, angles.y, std::atan2(d.y * forward, std::fabs(d.x)) * Degrees });
        return;
    }
    }
}

void PathTween::ReportWaypoints(float from, float to, bool fresh, uint64_t epoch)
{
    const size_t count = _curve.WaypointCount();
    if (to >= from) {
        for (size_t i = 0; i < count; ++i) {
            const float at = _curve.WaypointDistance(i);
            if (at > to)
                return;
            // A waypoint exactly at from belongs to the previous step, unless this walk is fresh.
            // With waypoints at 0, 4 and 10, a fresh walk from 0 to 4 reports 0 and 1, and the
            // next from 4 to 10 reports only 2.
            if (at > from || (fresh && at >= from)) {
                Call(_onWaypointChange, int(i), "OnWaypointChange");
                if (Interrupted(epoch))
                    return;
            }
        }
        return;
    }
    // Going back, indices fall and the end is included but the start is not: from 10 to 4 reports
    // only waypoint 1. The fresh flag has no effect in this direction.
    for (size_t i = count; i-- > 0;) {
        const float at = _curve.WaypointDistance(i);
        if (at < to)
            return;
        if (at < from) {
            Call(_onWaypointChange, int(i), "OnWaypointChange");
            if (Interrupted(epoch))
                return;
        }
    }
}

} // namespace Tween
