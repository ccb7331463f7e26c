/*
 * Shows a swipe in one of two forms, chosen by the constructor. Given a position, the finger's
 * object stays put, the clip itself shows the movement, and a plain timing tween measures the
 * step. Given two points, a stationary clip plays while a tween moves the object from one to the
 * other. Both forms last as long as the swipe clip, and both go through DefineAnimation for the
 * clip and CreateTweens for placement and tween.
 */
#include "shell/tutorials/Swipe.h"

#include "platform/tween/MoveTweens.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"

#include <cmath>

namespace QEV_Tutorials {

namespace {

FingerAnimations MovingClip(Directions direction)
{
    switch (direction) {
    case Directions::Up: return FingerAnimations::Swipe_Up;
    case Directions::Down: return FingerAnimations::Swipe_Down;
    case Directions::Left: return FingerAnimations::Swipe_Left;
    case Directions::Right: return FingerAnimations::Swipe_Right;
    }
    return FingerAnimations::Swipe_Up;
}

} // namespace

Swipe::Swipe(Engine::Vector3 position, Directions direction, float angle)
    : _angle(angle)
    , _position(position)
    , _direction(direction)
    , _swipeType(SwipeType::Position)
    , _swipeAnimation(MovingClip(direction))
{
    _isParentAvaliable = true;
}

Swipe::Swipe(const Engine::Transform& position, Directions direction, float angle)
    : Swipe(position.position(), direction, angle)
{
}

Swipe::Swipe(Engine::Vector3 startPosition, Engine::Vector3 endPosition)
    : _position(startPosition)
    , _startPosition(startPosition)
    , _endPosition(endPosition)
    , _swipeType(SwipeType::Interval)
    , _swipeAnimation(StationaryClip(startPosition, endPosition))
{
}

Swipe::Swipe(const Engine::Transform& startPosition, const Engine::Transform& endPosition)
    : Swipe(startPosition.position(), endPosition.position())
{
}

FingerAnimations Swipe::StationaryClip(Engine::Vector3 start, Engine::Vector3 end)
{
    // The larger of the two distances decides the axis, and z is ignored. From (0, 0) to (1, 3)
    // the vertical distance 3 beats 1 and the end is higher, so the clip is Swipe_Up_Stationary. A
    // tie counts as horizontal, and two equal points give Swipe_Right_Stationary.
    if (std::abs(start.y - end.y) > std::abs(start.x - end.x))
        return start.y > end.y ? FingerAnimations::Swipe_Down_Stationary : FingerAnimations::Swipe_Up_Stationary;
    return start.x > end.x ? FingerAnimations::Swipe_Left_Stationary : FingerAnimations::Swipe_Right_Stationary;
}

void Swipe::Kill()
{
    // The finger is shared by all steps of a tutorial, so the turn made in CreateTweens is undone
    // here and does not carry over to the next one.
    if (Finger* finger = _finger.Get())
        finger->SetEulerAngle({ 0.0f, 0.0f, 0.0f });
    _tween.Kill(false);
}

void Swipe::Pause()
{
    if (Finger* finger = _finger.Get())
        finger->Pause();
    _tween.Pause();
}

void Swipe::Complete()
{
    // Kill ends the tween without completing it, so the completion callbacks are run by hand. They
    // come last because one of them may already start another step.
    Kill();
    StartCallbacks(_onCompleteCallbacks);
}

void Swipe::StartClip(Finger& finger) { finger.SetAnimation(_swipeAnimation, FingerAnimations::None, true); }

void Swipe::DefineAnimation()
{
    TutorialPrimitiveBase::DefineAnimation();
    // The missing finger is reported here; CreateTweens just returns without a second log.
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Swipe"))
        StartClip(*finger);
}

void Swipe::CreateTweens()
{
    TutorialPrimitiveBase::CreateTweens();
    // _tween holds a single tween, so one left from an earlier run is ended before its handle is
    // overwritten; otherwise it would run on beside the new one.
    _tween.Kill(false);
    Finger* finger = _finger.Get();
    if (!finger)
        return;
    finger->SetEulerAngle({ 0.0f, 0.0f, _angle });
    if (_swipeType == SwipeType::Position) {
        finger->GetTransform()->SetPosition(_position);
        // SetUpdate comes after SetAs so that it wins: this form runs in scaled time whatever
        // tParams holds, while the moving form below keeps the setting from tParams.
        _tween = GestureStep::TimingTween(*finger, FingerUtils::SWIPE_ANIM_LEENGTH).SetAs(tParams()).SetUpdate(false);
        return;
    }
    StartClip(*finger);
    // The move is given only its end point, so the finger has to stand at the start before the
    // tween is made.
    finger->GetTransform()->SetPosition(_startPosition);
    _tween = Tween::MoveTweens::Move(*finger->GetTransform(), _endPosition, FingerUtils::SWIPE_ANIM_LEENGTH)
                 .SetAs(tParams());
}

} // namespace QEV_Tutorials
