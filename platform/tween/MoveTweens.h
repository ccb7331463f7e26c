#pragma once
// Tweens that move a transform: to a world position, along local y, turning its local angles,
// and along a path through waypoints. Each links to the transform (it dies with it, without
// callbacks) and reads where the transform is when it starts (after its delay), except the path,
// which starts on its first waypoint. The handle takes every setting and callback as usual;
// speed-based tweens read the duration as units (degrees for LocalRotate) per second.
// A transform that is already gone, or a duration that is negative or not finite, is refused
// with a log line (null handle). Static; main thread only.
#include "platform/engine/Vector.h"
#include "platform/tween/PathCurve.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TweenHandle.h"

#include <span>

namespace Engine {
class Transform;
}

namespace Tween {

// Whole-unit snapping: every value set is rounded to a whole number.
enum class Snapping { Off, WholeUnits };

class MoveTweens {
public:
    // The world position to `end`.
    static TweenHandle Move(Engine::Transform& target, Engine::Vector3 end, float duration,
        Snapping snapping = Snapping::Off);
    // The local y to `endY`; x and z stay as they are at every step.
    static TweenHandle LocalMoveY(Engine::Transform& target, float endY, float duration,
        Snapping snapping = Snapping::Off);
    // The local Euler angles (degrees) to `endAngles`; every angle moves as a number, so 0 to 270
    // turns 270 degrees (never the short way round).
    static TweenHandle LocalRotate(Engine::Transform& target, Engine::Vector3 endAngles, float duration);

    // The world position along a path through the waypoints (at least 2; the path starts on the
    // first), of the type's curve with `resolution` samples per segment for its length, turning
    // the transform as the mode says (see PathTween). Fewer than 2 waypoints, or one that is not
    // finite, throws std::invalid_argument and makes no tween.
    static TweenHandle Path(Engine::Transform& target, std::span<const Engine::Vector3> waypoints, float duration,
        PathType type = PathType::Linear, PathMode mode = PathMode::Ignore,
        int resolution = PathCurve::DefaultResolution);
};

} // namespace Tween
