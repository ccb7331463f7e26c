#pragma once
// Shortcut tweens of a transform: a rectangle's anchored position, the local scale, the world
// height and the local angle about the axis out of the screen (z). Each one
// reads the value it starts from when the tween starts (after its delay, once per life of the
// tween, so loops and restarts replay the same range), links to the transform, and so dies with
// its object without running OnComplete or OnKill. It eases and loops like any float tween and
// costs the same per frame: one setter call, no allocation (making one allocates its callbacks).
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/TweenHandle.h"

namespace Tween {

// The anchored position to `target` over `duration` seconds.
TweenHandle AnchoredPositionTo(Engine::RectTransform& rect, Engine::Vector2 target, float duration);
// The local scale to (target, target, target).
TweenHandle ScaleTo(Engine::Transform& transform, float target, float duration);
// The local scale to `target`.
TweenHandle ScaleTo(Engine::Transform& transform, Engine::Vector3 target, float duration);

// The world y to `targetY`; x and z stay as they are at every step.
TweenHandle MoveY(Engine::Transform& transform, float targetY, float duration);
// The local x to `targetX`; y and z stay as they are at every step.
TweenHandle LocalMoveX(Engine::Transform& transform, float targetX, float duration);
// The local position to `target`.
TweenHandle LocalMove(Engine::Transform& transform, Engine::Vector3 target, float duration);
// The local z angle (degrees) from `fromZ` to the angle the transform has when the tween starts:
// a tilt that settles back. It shows `fromZ` from its start on.
TweenHandle LocalRotateZFrom(Engine::Transform& transform, float fromZ, float duration);
// The local z angle by `byZ` degrees from the angle the transform has when the tween starts. With
// yoyo loops it swings there and back; incremental loops add `byZ` once per loop.
TweenHandle LocalRotateZBy(Engine::Transform& transform, float byZ, float duration);

} // namespace Tween
