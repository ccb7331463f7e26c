/*
 * Turns eased progress into one float and hands it to a setter. Setup stores the range or a
 * getter, Startup reads the getter into the start value, and Walk and Rewind both go through Show,
 * which computes and delivers the value.
 */
#include "platform/tween/ValueTween.h"

#include "platform/engine/ExceptionText.h"

#include <cmath>

namespace Tween {

void ValueTween::Setup(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration)
{
    _getter = std::move(getter);
    _setter = std::move(setter);
    _to = endValue;
    SetDuration(duration);
}

void ValueTween::Setup(float from, float to, float duration, std::function<void(float)> setter)
{
    // An empty getter makes Startup and Distance keep the given start.
    _getter = nullptr;
    _setter = std::move(setter);
    _from = from;
    _to = to;
    SetDuration(duration);
}

void ValueTween::Startup()
{
    if (!_getter || !TargetAlive())
        return;
    try {
        _from = _getter();
    } catch (...) {
        FailTarget("getter");
    }
}

void ValueTween::Walk(double, double to, bool, RenderMode)
{
    Show(EasedProgress(to), Increments());
}

void ValueTween::Rewind()
{
    Show(0.0f, 0.0);
}

double ValueTween::Distance()
{
    // Inside a sequence the length is needed before the start is read: the getter is asked now.
    float from = _from;
    // Once started, the stored start is used, so the length matches the range being played. If the
    // getter throws here, the error is only logged and the stored start serves.
    if (_getter && !HasStarted() && OwnLinkAlive()) {
        try {
            from = _getter();
        } catch (...) {
            Engine::LogCurrentException("Tween: getter");
        }
    }
    return std::fabs(double(_to) - double(from));
}

void ValueTween::ResetKind()
{
    _getter = nullptr;
    _setter = nullptr;
    _from = 0.0f;
    _to = 0.0f;
    _snapping = false;
}

void ValueTween::Show(float progress, double increments)
{
    if (!_setter || IsKilled() || !TargetAlive())
        return;
    // std::lerp is exact at both ends: progress 1 gives the end value itself.
    float value = std::lerp(_from, _to, progress);
    // From 2 to 5 at progress 0.5 with two increments: 3.5 + 2 * 3 = 9.5.
    if (increments > 0.0)
        value = float(double(value) + increments * (double(_to) - double(_from)));
    // Rounding comes last, so the increments are included: 9.5 becomes 10.
    if (_snapping)
        value = std::round(value);
    try {
        _setter(value);
    } catch (...) {
        FailTarget("setter");
    }
}

} // namespace Tween
