/*
 * Answers what can be derived from a touch record: swipe direction, duration, picked object and
 * world points. Nothing here changes the record.
 */
#include "platform/gestures/Gesture.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"

#include <cmath>

namespace Gestures {
namespace {

    // Without a camera the result is the zero vector, which looks like a real point; only the
    // warning tells them apart.
    Engine::Vector3 ToWorld(Engine::Vector2 screen, float depth)
    {
        const Engine::Camera* camera = Engine::Camera::main();
        if (!camera) {
            Engine::Log::Warning("Gestures: no main camera to turn a touch into a world point");
            return {};
        }
        return camera->ScreenToWorldPoint({ screen.x, screen.y, depth });
    }

} // namespace

const char* SwipeDirectionName(SwipeDirection direction)
{
    switch (direction) {
    case SwipeDirection::None: return "None";
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Down: return "Down";
    }
    return "None";
}

SwipeDirection DirectionOf(Engine::Vector2 movement)
{
    if (movement.x == 0.0f && movement.y == 0.0f)
        return SwipeDirection::None;
    // Strictly greater, so a tie falls through to horizontal: (3, -3) is Right, while (-2, 5) is
    // Up.
    if (std::fabs(movement.y) > std::fabs(movement.x))
        return movement.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
    return movement.x < 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
}

// Measured up to the moment of the call, so a kept copy goes on growing. Subtracting as doubles
// before narrowing preserves precision when the clock is large.
float Gesture::duration() const { return static_cast<float>(Engine::Time::unscaledTime() - _startTime); }

Engine::SceneObject* Gesture::pickedObject() const
{
    const Engine::Collider2D* collider = pickedCollider();
    return collider ? collider->GetSceneObject() : nullptr;
}

Engine::Vector3 Gesture::TouchToWorldPoint(float depth) const { return ToWorld(_position, depth); }

Engine::Vector3 Gesture::StartToWorldPoint(float depth) const { return ToWorld(_startPosition, depth); }

} // namespace Gestures
