/*
 * Checks a step's inputs and prepares its finger before tweens are made. Bad path points throw,
 * while a missing finger is only logged and returned as null, so callers have to test the result
 * before using it.
 */
#include "shell/tutorials/GestureStepHelpers.h"

#include "platform/engine/Log.h"
#include "platform/tween/Library.h"
#include "platform/tween/PathCurve.h"

#include <stdexcept>
#include <string>

namespace QEV_Tutorials::GestureStep {

Finger* FingerOrReport(const Engine::Handle<Finger>& finger, std::string_view step)
{
    Finger* resolved = finger.Get();
    if (!resolved)
        Engine::Log::Error(std::string(step) + ": no finger to play on; the step shows nothing");
    return resolved;
}

Tween::TweenHandle TimingTween(Finger& finger, float seconds)
{
    return Tween::Library::Value(Tween::TweenTarget(finger), 0.0f, 1.0f, seconds, [](float) { });
}

void AttachToParent(Finger& finger, Engine::Transform* parent)
{
    Engine::Transform* own = finger.GetTransform();
    if (parent && own->parent() != parent)
        own->SetParent(parent, true);
}

std::vector<Engine::Vector3> PathPoints(std::vector<Engine::Vector3> points, std::string_view step)
{
    // The count is checked first, so Validate gets at least two points.
    if (points.size() < 2)
        throw std::invalid_argument(std::string(step) + " needs at least 2 points, got " + std::to_string(points.size()));
    Tween::PathCurve::Validate(points);
    return points;
}

std::vector<Engine::Vector3> PathPoints(std::span<Engine::Transform* const> transforms, std::string_view step)
{
    // Positions are copied here, so transforms that move later do not change the path.
    std::vector<Engine::Vector3> points;
    points.reserve(transforms.size());
    for (const Engine::Transform* transform : transforms) {
        if (!transform)
            throw std::invalid_argument(std::string(step) + " got a null transform as a point");
        points.push_back(transform->position());
    }
    // The count check runs after the loop: an empty span gets through the loop and is refused
    // here, while a single null transform is reported as null, not as too few points.
    return PathPoints(std::move(points), step);
}

} // namespace QEV_Tutorials::GestureStep
