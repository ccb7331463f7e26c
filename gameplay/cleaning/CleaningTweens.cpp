#include "gameplay/cleaning/CleaningTweens.h"

#include "platform/tween/Library.h"

#include <cmath>
#include <memory>

namespace Cleaning {

namespace {

// A tween of the progress 0 to 1 on the component: its getter, which the tween calls once when
// it starts, captures the start value; its setter writes the value at the eased progress.
template <class T, class V, class Read, class Write>
Tween::TweenHandle ProgressTween(T& target, float duration, Read read, Write write)
{
    auto start = std::make_shared<V>();
    return Tween::Library::To(
        target,
        [start, read](const T& object) {
            *start = read(object);
            return 0.0f;
        },
        [start, write](T& object, float progress) { write(object, *start, progress); }, 1.0f, duration);
}

} // namespace

Tween::TweenHandle LocalMoveX(Engine::Transform& transform, float x, float duration)
{
    return ProgressTween<Engine::Transform, float>(
        transform, duration, [](const Engine::Transform& t) { return t.localPosition().x; },
        [x](Engine::Transform& t, float from, float progress) {
            Engine::Vector3 position = t.localPosition();
            position.x = std::lerp(from, x, progress);
            t.SetLocalPosition(position);
        });
}

Tween::TweenHandle LocalMove(Engine::Transform& transform, Engine::Vector3 target, float duration)
{
    return ProgressTween<Engine::Transform, Engine::Vector3>(
        transform, duration, [](const Engine::Transform& t) { return t.localPosition(); },
        [target](Engine::Transform& t, Engine::Vector3 from, float progress) {
            t.SetLocalPosition({ std::lerp(from.x, target.x, progress), std::lerp(from.y, target.y, progress),
                std::lerp(from.z, target.z, progress) });
        });
}

Tween::TweenHandle FadeSprite(Engine::SpriteRenderer& sprite, float alpha, float duration)
{
    return ProgressTween<Engine::SpriteRenderer, float>(
        sprite, duration, [](const Engine::SpriteRenderer& s) { return s.color().a; },
        [alpha](Engine::SpriteRenderer& s, float from, float progress) {
            Engine::Color color = s.color();
            color.a = std::lerp(from, alpha, progress);
            s.SetColor(color);
        });
}

} // namespace Cleaning
