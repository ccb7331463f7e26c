#include "core/services/DoSmoothInstruction.h"

#include "platform/engine/Time.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace QEV {

namespace {

// Closer than this (squared distance) counts as arrived.
constexpr float kArrivedSqrDistance = 9.99999944e-11f;
// The smallest positive float: a shorter distance cannot give a direction.
constexpr float kSmallestFloat = 1.401298e-45f;

} // namespace

DoSmoothInstruction::DoSmoothInstruction(float current_, float target_, float duration, Delegate<void(float)> change)
    : startValue(current_, 0.0f, 0.0f)
    , target(target_, 0.0f, 0.0f)
    , changeFloat(std::move(change))
{
    if (duration > 0.0f) {
        current = Engine::Vector3(current_, 0.0f, 0.0f);
        multiplier = std::fabs(target_ - current_) / duration;
    } else {
        current = target;
    }
}

DoSmoothInstruction::DoSmoothInstruction(
    Engine::Vector3 current_, Engine::Vector3 target_, float duration, Delegate<void(Engine::Vector3)> change)
    : startValue(current_)
    , target(target_)
    , changeVector(std::move(change))
{
    if (duration > 0.0f) {
        current = current_;
        multiplier = (target_ - current_).Magnitude() / duration;
        likeVector = true;
    } else {
        current = target_;
    }
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled)
{
    unscaledTime = unscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loops, bool yoyo)
{
    loopCount = loops > 0 ? loops - 1 : loops;
    likeYoyo = yoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From()
{
    // The motion starts at the old target: the start value moves with it, so that every later
    // leg (a plain loop jumps back to the start value, a yoyo turns round at it) is a real one.
    // With no duration current already is the target, so the jump lands on the given target.
    std::swap(current, target);
    startValue = current;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Delegate<void()> action)
{
    if (action)
        complete.push_back(std::move(action));
    return *this;
}

bool DoSmoothInstruction::MoveNext()
{
    if (_ended)
        return false;
    if (!_started) {
        _started = true;
        _first = { startValue, current, target, loopCount };
    }
    Move();
    Report();
    if ((target - current).SqrMagnitude() >= kArrivedSqrDistance)
        return true;
    if (loopCount == 0) {
        _ended = true;
        // By index over the actions there were at the start, each called through a copy: an
        // action may add more (OnComplete), which moves the list; those are not called now.
        for (std::size_t i = 0, count = complete.size(); i < count; ++i) {
            Delegate<void()> action = complete[i];
            if (action.IsAlive())
                action();
        }
        return false;
    }
    if (likeYoyo) {
        target = std::exchange(startValue, current);
    } else {
        current = startValue;
    }
    if (loopCount > 0)
        --loopCount;
    return true;
}

void DoSmoothInstruction::Move()
{
    if (multiplier == 0.0f) {
        // No duration: each leg is one jump to its end (also after a loop turned it round).
        current = target;
        return;
    }
    float step = (unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime()) * multiplier;
    if (likeVector) {
        Engine::Vector3 difference = target - current;
        float distance = difference.Magnitude();
        if (distance <= step || distance < kSmallestFloat)
            current = target;
        else
            current += difference / distance * step;
        return;
    }
    float difference = target.x - current.x;
    if (std::fabs(difference) <= step)
        current.x = target.x;
    else
        current.x += difference > 0.0f ? step : -step;
}

void DoSmoothInstruction::Report() const
{
    if (changeFloat.IsAlive())
        changeFloat(current.x);
    if (changeVector.IsAlive())
        changeVector(current);
}

const Engine::Yield& DoSmoothInstruction::Current() const { return _current; }

void DoSmoothInstruction::Reset()
{
    if (_started) {
        startValue = _first.startValue;
        current = _first.current;
        target = _first.target;
        loopCount = _first.loopCount;
    }
    _started = false;
    _ended = false;
}

} // namespace QEV
