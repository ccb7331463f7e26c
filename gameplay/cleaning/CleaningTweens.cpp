/*
 * Fades a sprite by tweening only the alpha of its colour.
 */
#include "gameplay/cleaning/CleaningTweens.h"

#include "platform/tween/Library.h"

namespace Cleaning {

Tween::TweenHandle FadeSprite(Engine::SpriteRenderer& sprite, float alpha, float duration)
{
    return Tween::Library::To(
        sprite, [](const Engine::SpriteRenderer& s) { return s.color().a; },
        [](Engine::SpriteRenderer& s, float value) {
            // The colour is read afresh on each step, so a tint changed mid-fade survives.
            Engine::Color color = s.color();
            color.a = value;
            s.SetColor(color);
        },
        alpha, duration);
}

} // namespace Cleaning
