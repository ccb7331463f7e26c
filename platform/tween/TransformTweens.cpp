#include "platform/tween/TransformTweens.h"

#include "platform/tween/Library.h"

#include <cmath>
#include <memory>

namespace Tween {

namespace {

// Component-wise std::lerp: exact at progress 0 and 1, unclamped in between (elastic and back
// eases overshoot).
Engine::Vector2 Lerp(Engine::Vector2 from, Engine::Vector2 to, float t)
{
    return { std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t) };
}

Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float t)
{
    return { std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.z, to.z, t) };
}

// A vector tween built on a float tween of the progress 0 to 1: its getter, which the tween
// calls once when it starts, captures the start value; its setter writes the value at the eased
// progress. The transform is resolved from its id at every call, so no pointer to it is kept.
template <class T, class V, class Read, class Write>
TweenHandle VectorTo(T& target, V end, float duration, Read read, Write write)
{
    const Engine::ObjectId id = target.GetObjectId();
    auto start = std::make_shared<V>();
    auto resolve = [id] { return static_cast<T*>(Engine::ObjectRegistry::Resolve(id)); };
    return Library::To(
        TweenTarget(id),
        [start, resolve, read] {
            if (const T* object = resolve())
                *start = read(*object);
            return 0.0f;
        },
        [start, resolve, write, end](float progress) {
            if (T* object = resolve())
                write(*object, Lerp(*start, end, progress));
        },
        1.0f, duration);
}

// A float tween of the same kind: `read` gives the value the tween starts from, `show` writes the
// value at the eased progress from that start.
template <class Read, class Show>
TweenHandle FloatTween(Engine::Transform& target, float duration, Read read, Show show)
{
    const Engine::ObjectId id = target.GetObjectId();
    auto start = std::make_shared<float>(0.0f);
    auto resolve = [id] { return static_cast<Engine::Transform*>(Engine::ObjectRegistry::Resolve(id)); };
    return Library::To(
        TweenTarget(id),
        [start, resolve, read] {
            if (const Engine::Transform* transform = resolve())
                *start = read(*transform);
            return 0.0f;
        },
        [start, resolve, show](float progress) {
            if (Engine::Transform* transform = resolve())
                show(*transform, *start, progress);
        },
        1.0f, duration);
}

void SetLocalZ(Engine::Transform& transform, float z)
{
    Engine::Vector3 angles = transform.localEulerAngles();
    angles.z = z;
    transform.SetLocalEulerAngles(angles);
}

float LocalZ(const Engine::Transform& transform) { return transform.localEulerAngles().z; }

} // namespace

TweenHandle AnchoredPositionTo(Engine::RectTransform& rect, Engine::Vector2 target, float duration)
{
    return VectorTo(
        rect, target, duration, [](const Engine::RectTransform& r) { return r.anchoredPosition(); },
        [](Engine::RectTransform& r, Engine::Vector2 value) { r.SetAnchoredPosition(value); });
}

TweenHandle ScaleTo(Engine::Transform& transform, float target, float duration)
{
    return ScaleTo(transform, Engine::Vector3 { target, target, target }, duration);
}

TweenHandle ScaleTo(Engine::Transform& transform, Engine::Vector3 target, float duration)
{
    return VectorTo(
        transform, target, duration, [](const Engine::Transform& t) { return t.localScale(); },
        [](Engine::Transform& t, Engine::Vector3 value) { t.SetLocalScale(value); });
}

TweenHandle MoveY(Engine::Transform& transform, float targetY, float duration)
{
    return FloatTween(
        transform, duration, [](const Engine::Transform& t) { return t.position().y; },
        [targetY](Engine::Transform& t, float startY, float progress) {
            Engine::Vector3 position = t.position();
            position.y = std::lerp(startY, targetY, progress);
            t.SetPosition(position);
        });
}

TweenHandle LocalMoveX(Engine::Transform& transform, float targetX, float duration)
{
    return FloatTween(
        transform, duration, [](const Engine::Transform& t) { return t.localPosition().x; },
        [targetX](Engine::Transform& t, float startX, float progress) {
            Engine::Vector3 position = t.localPosition();
            position.x = std::lerp(startX, targetX, progress);
            t.SetLocalPosition(position);
        });
}

TweenHandle LocalMove(Engine::Transform& transform, Engine::Vector3 target, float duration)
{
    return VectorTo(
        transform, target, duration, [](const Engine::Transform& t) { return t.localPosition(); },
        [](Engine::Transform& t, Engine::Vector3 value) { t.SetLocalPosition(value); });
}

TweenHandle LocalRotateZFrom(Engine::Transform& transform, float fromZ, float duration)
{
    return FloatTween(transform, duration, LocalZ, [fromZ](Engine::Transform& t, float endZ, float progress) {
        SetLocalZ(t, std::lerp(fromZ, endZ, progress));
    });
}

TweenHandle LocalRotateZBy(Engine::Transform& transform, float byZ, float duration)
{
    return FloatTween(transform, duration, LocalZ, [byZ](Engine::Transform& t, float startZ, float progress) {
        SetLocalZ(t, startZ + byZ * progress);
    });
}

} // namespace Tween
