#pragma once
// The tweens of the cleaning scene that the tween layer has no shortcut for: a transform's local
// x, its local position and a sprite's colour alpha. Each reads its start value when it starts,
// links to its component (it dies with it, without callbacks) and allocates nothing per frame.
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/TweenHandle.h"

namespace Cleaning {

// The local x to `x`; y and z stay as they are at every step.
Tween::TweenHandle LocalMoveX(Engine::Transform& transform, float x, float duration);
// The local position to `target`.
Tween::TweenHandle LocalMove(Engine::Transform& transform, Engine::Vector3 target, float duration);
// The sprite's colour alpha to `alpha` (red, green and blue stay).
Tween::TweenHandle FadeSprite(Engine::SpriteRenderer& sprite, float alpha, float duration);

// Kills the tween when it still runs (without completing it) and empties the handle, so that a
// replacement never meets a dead handle.
inline void Stop(Tween::TweenHandle& tween)
{
    if (tween.IsActive())
        tween.Kill();
    tween = {};
}

} // namespace Cleaning
