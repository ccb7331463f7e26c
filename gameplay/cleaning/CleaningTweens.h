#pragma once
// The cleaning scene's tween helpers beside the tween layer's shortcuts (platform/tween): a
// sprite's colour alpha, which reads its start when it starts and dies with its sprite, and the
// stop of a kept tween.
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/TweenHandle.h"

namespace Cleaning {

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
