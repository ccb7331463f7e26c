/*
 * Each factory takes the transform's id, checks target and duration, then makes one tween, sets it
 * up, links it and returns its handle. Nothing is made until the checks pass, so a refusal leaves
 * nothing to undo. Move, LocalMoveY and LocalRotate work through getter and setter lambdas that
 * capture only the id and resolve it again at each call. Path instead hands the id and the
 * waypoints to its tween, which builds a curve from them.
 */
#include "platform/tween/MoveTweens.h"

#include "platform/engine/EngineObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Library.h"
#include "platform/tween/TweenLog.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/VectorTween.h"

#include <cmath>
#include <string>

namespace Tween {

using Engine::Transform;
using Engine::Vector3;

namespace {

bool ValidDuration(float duration, const char* operation)
{
    // Zero passes, so an instant tween is allowed; NaN and both infinities fail the isfinite test
    // and are refused like negatives.
    if (std::isfinite(duration) && duration >= 0.0f)
        return true;
    TweenLog::Error(std::string(operation) + " with a negative or non-finite duration; no tween made");
    return false;
}

// The transform of the id, resolved at every call so that no pointer to it is kept; the tween's
// link keeps the calls from running once it is gone.
Transform* Resolve(Engine::ObjectId id)
{
    return static_cast<Transform*>(Engine::ObjectRegistry::Resolve(id));
}

} // namespace

TweenHandle MoveTweens::Move(Transform& target, Vector3 end, float duration, Snapping snapping)
{
    const Engine::ObjectId id = target.GetObjectId();
    // The target is tested first and || stops there, so a call that is wrong in both ways logs
    // only about the target.
    if (!Library::AcceptsTarget(id, "Move") || !ValidDuration(duration, "Move"))
        return {};
    VectorTween* tween = Library::Make<VectorTween>();
    tween->Setup(
        [id] {
            const Transform* transform = Resolve(id);
            // The zero vector only gives the lambda something to return when the id no longer
            // resolves; it is not a meaningful start position.
            return transform ? transform->position() : Vector3 {};
        },
        [id](Vector3 position) {
            if (Transform* transform = Resolve(id))
                transform->SetPosition(position);
        },
        end, duration);
    tween->SetSnapping(snapping == Snapping::WholeUnits);
    tween->SetLink(id);
    return tween->Handle();
}

TweenHandle MoveTweens::LocalMoveY(Transform& target, float endY, float duration, Snapping snapping)
{
    const Engine::ObjectId id = target.GetObjectId();
    if (!Library::AcceptsTarget(id, "LocalMoveY") || !ValidDuration(duration, "LocalMoveY"))
        return {};
    ValueTween* tween = Library::Make<ValueTween>();
    tween->Setup(
        [id] {
            const Transform* transform = Resolve(id);
            return transform ? transform->localPosition().y : 0.0f;
        },
        [id](float y) {
            if (Transform* transform = Resolve(id)) {
                // The whole position is read afresh at each step and only y replaced, so x and z
                // changes made elsewhere between steps survive. Capturing the position once would
                // undo them.
                Vector3 position = transform->localPosition();
                position.y = y;
                transform->SetLocalPosition(position);
            }
        },
        endY, duration);
    tween->SetSnapping(snapping == Snapping::WholeUnits);
    tween->SetLink(id);
    return tween->Handle();
}

TweenHandle MoveTweens::LocalRotate(Transform& target, Vector3 endAngles, float duration)
{
    const Engine::ObjectId id = target.GetObjectId();
    if (!Library::AcceptsTarget(id, "LocalRotate") || !ValidDuration(duration, "LocalRotate"))
        return {};
    VectorTween* tween = Library::Make<VectorTween>();
    tween->Setup(
        [id] {
            const Transform* transform = Resolve(id);
            return transform ? transform->localEulerAngles() : Vector3 {};
        },
        [id](Vector3 angles) {
            if (Transform* transform = Resolve(id))
                transform->SetLocalEulerAngles(angles);
        },
        endAngles, duration);
    tween->SetLink(id);
    return tween->Handle();
}

TweenHandle MoveTweens::Path(Transform& target, std::span<const Vector3> waypoints, float duration, PathType type,
    PathMode mode, int resolution)
{
    // Bad waypoints throw even when the target is gone or the duration is invalid, because this
    // runs before those checks. The curve built in Setup relies on it and does not check again.
    PathCurve::Validate(waypoints); // throws before anything is made
    const Engine::ObjectId id = target.GetObjectId();
    if (!Library::AcceptsTarget(id, "Path") || !ValidDuration(duration, "Path"))
        return {};
    // Only the warning is given here: the value is passed on unchanged, and PathCurve::Build
    // raises it to 1.
    if (resolution < 1)
        TweenLog::Warning("Path with a resolution below 1; taken as 1");
    PathTween* tween = Library::Make<PathTween>();
    tween->Setup(id, waypoints, duration, type, mode, resolution);
    tween->SetLink(id);
    return tween->Handle();
}

} // namespace Tween
