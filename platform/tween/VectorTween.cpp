/*
 * Interpolates three components with one shared progress and hands the result to a setter. Startup
 * fixes the start from the getter; Walk and Rewind then feed Show, the single place where a value
 * is computed and delivered.
 */
#include "platform/tween/VectorTween.h"

#include "platform/engine/ExceptionText.h"

#include <cmath>

namespace Tween {

using Engine::Vector3;

void VectorTween::Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
    float duration)
{
    _getter = std::move(getter);
    _setter = std::move(setter);
    _to = endValue;
    SetDuration(duration);
}

void VectorTween::Startup()
{
    // A dead target must not be asked for its value, as the getter may reach into it.
    if (!_getter || !TargetAlive())
        return;
    try {
        _from = _getter();
    } catch (...) {
        FailTarget("getter");
    }
}

void VectorTween::Walk(double, double to, bool, RenderMode)
{
    Show(EasedProgress(to), Increments());
}

void VectorTween::Rewind()
{
    Show(0.0f, 0.0);
}

void VectorTween::ResetKind()
{
    _getter = nullptr;
    _setter = nullptr;
    _from = {};
    _to = {};
    _snapping = false;
}

double VectorTween::Distance()
{
    // Inside a sequence the length is needed before the start is read: the getter is asked now.
    Vector3 from = _from;
    // Only a tween that has not started asks again; later calls measure from the stored start. A
    // throw is logged and leaves that stored start in use.
    if (_getter && !HasStarted() && OwnLinkAlive()) {
        try {
            from = _getter();
        } catch (...) {
            Engine::LogCurrentException("Tween: getter");
        }
    }
    return double(Vector3::Distance(from, _to));
}

void VectorTween::Show(float progress, double increments)
{
    if (!_setter || IsKilled() || !TargetAlive())
        return;
    auto component = [&](float from, float to) {
        // From 1 to 4 at progress 0.5 with two increments: 2.5 + 2 * 3 = 8.5, or 9 when snapping.
        // A component whose ends are equal stays put.
        double value = double(std::lerp(from, to, progress)) + increments * (double(to) - double(from));
        return float(_snapping ? std::round(value) : value);
    };
    const Vector3 value { component(_from.x, _to.x), component(_from.y, _to.y), component(_from.z, _to.z) };
    try {
        _setter(value);
    } catch (...) {
        FailTarget("setter");
    }
}

} // namespace Tween
