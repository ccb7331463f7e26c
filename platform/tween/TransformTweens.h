#pragma once
// Shortcut tweens of a transform: a rectangle's anchored position and the local scale. Each one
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

} // namespace Tween
