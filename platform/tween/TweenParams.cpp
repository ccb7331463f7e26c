/*
 * Records settings and callbacks and replays them on a handle. The setters only store a value and
 * return the set, so that calls chain; nothing reaches a tween before ApplyTo, which forwards each
 * entry that is present to the handle's own call. ApplyTo is const and copies the callbacks out,
 * so the set stays whole for the next tween.
 */
#include "platform/tween/TweenParams.h"

namespace Tween {

TweenParams& TweenParams::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

TweenParams& TweenParams::SetLoops(int loops, LoopType type)
{
    // The count is stored as given; no range is applied to it here.
    _loops = Loops { loops, type };
    return *this;
}

TweenParams& TweenParams::SetDelay(float seconds)
{
    _delay = seconds;
    return *this;
}

TweenParams& TweenParams::SetUpdate(bool independentUpdate)
{
    _independentUpdate = independentUpdate;
    return *this;
}

TweenParams& TweenParams::SetSpeedBased(bool speedBased)
{
    _speedBased = speedBased;
    return *this;
}

TweenParams& TweenParams::OnStart(std::function<void()> callback)
{
    // An empty function stored here reads as not set in ApplyTo, so a set cannot clear a callback
    // that the tween already has.
    _onStart = std::move(callback);
    return *this;
}

TweenParams& TweenParams::OnUpdate(std::function<void()> callback)
{
    _onUpdate = std::move(callback);
    return *this;
}

TweenParams& TweenParams::OnStepComplete(std::function<void()> callback)
{
    _onStepComplete = std::move(callback);
    return *this;
}

TweenParams& TweenParams::OnComplete(std::function<void()> callback)
{
    _onComplete = std::move(callback);
    return *this;
}

TweenParams& TweenParams::OnKill(std::function<void()> callback)
{
    _onKill = std::move(callback);
    return *this;
}

TweenParams& TweenParams::OnPause(std::function<void()> callback)
{
    _onPause = std::move(callback);
    return *this;
}

TweenParams& TweenParams::OnWaypointChange(std::function<void(int)> callback)
{
    _onWaypointChange = std::move(callback);
    return *this;
}

void TweenParams::ApplyTo(TweenHandle tween) const
{
    if (_ease)
        tween.SetEase(*_ease);
    if (_loops)
        tween.SetLoops(_loops->count, _loops->type);
    // The test asks whether a value is held, not what it is: a stored delay of 0 is still applied
    // and replaces an earlier one.
    if (_delay)
        tween.SetDelay(*_delay);
    if (_independentUpdate)
        tween.SetUpdate(*_independentUpdate);
    if (_speedBased)
        tween.SetSpeedBased(*_speedBased);
    if (_onStart)
        tween.OnStart(_onStart);
    if (_onUpdate)
        tween.OnUpdate(_onUpdate);
    if (_onStepComplete)
        tween.OnStepComplete(_onStepComplete);
    if (_onComplete)
        tween.OnComplete(_onComplete);
    if (_onKill)
        tween.OnKill(_onKill);
    if (_onPause)
        tween.OnPause(_onPause);
    if (_onWaypointChange)
        tween.OnWaypointChange(_onWaypointChange);
}

} // namespace Tween
