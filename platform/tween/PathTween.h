#pragma once
// A tween that moves a transform's world position along a PathCurve through waypoints, at an
// even pace over the curve's length (the ease shapes the pace; progress beyond the ends, as an
// overshooting ease gives, stays at the end). The path is the waypoints themselves: the tween
// puts the object on the first one when it starts, wherever it was.
//
// Orientation (PathMode), set on the world rotation at every step, facing the way of travel
// (turned around on the backward legs of yoyo loops):
// - Ignore: the rotation is left alone.
// - Full3D: the object's forward axis (+z) along the path: x and y angles set, z set to 0.
// - TopDown2D: seen from above the x-y plane: a turn about z that points the object's up axis
//   (+y) along the path; x and y angles kept.
// - Sidescroller2D: seen from the side: the object stays upright and tilts about z with the slope
//   of the path, its x axis along the path's line, whether it moves right or left.
//
// Waypoints: the waypoint callback gets the index of each waypoint the object reaches, in the
// order reached: 0 when it starts (and again when a Restart loop begins), the later ones as they
// are passed, several in one frame when the frame passes several; backward legs report them in
// reverse order (not the end they turn at). Incremental loops move the whole path by
// last - first waypoint every loop. Speed-based: the distance is the curve's length.
// Owned by the Library like every TweenObject.
#include "platform/engine/ObjectId.h"
#include "platform/engine/Vector.h"
#include "platform/tween/PathCurve.h"
#include "platform/tween/TweenObject.h"

#include <functional>
#include <span>

namespace Engine {
class Transform;
}

namespace Tween {

enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class PathTween final : public TweenObject {
public:
    static constexpr TweenKind KindOf = TweenKind::Path;
    PathTween() : TweenObject(KindOf) { }

    // The waypoints must pass PathCurve::Validate.
    void Setup(Engine::ObjectId transform, std::span<const Engine::Vector3> waypoints, float duration, PathType type,
        PathMode mode, int resolution);
    // Refused (false) while this tween is running one of its own callbacks.
    bool SetWaypointCallback(std::function<void(int)> callback);

    const PathCurve& Curve() const { return _curve; }
    PathMode Mode() const { return _mode; }

protected:
    void Walk(double from, double to, bool fresh, RenderMode mode) override;
    void Rewind() override;
    void ResetKind() override;
    double Distance() override { return double(_curve.Length()); }

private:
    float DistanceAt(double localTime) const;
    // Puts the object at a distance along the curve, carried by `increments` loops.
    void Show(float distance, double increments);
    void Orient(Engine::Transform& transform, Engine::Vector3 direction) const;
    void ReportWaypoints(float from, float to, bool fresh, uint64_t epoch);

    Engine::ObjectId _transform {};
    PathCurve _curve;
    PathMode _mode { PathMode::Ignore };
    std::function<void(int)> _onWaypointChange;
};

} // namespace Tween
