/*
 * Plays a looping pointing clip at a fixed place, turned by the step's angle. The direction picks
 * the clip in DefineAnimation, and CreateTweens then turns the finger and starts the tween that
 * times the step; both let the base class do its part first.
 */
#include "shell/tutorials/Point.h"

namespace QEV_Tutorials {

namespace {

FingerAnimations PointClip(Directions direction)
{
    switch (direction) {
    case Directions::Up: return FingerAnimations::Point_Up;
    case Directions::Down: return FingerAnimations::Point_Down;
    case Directions::Left: return FingerAnimations::Point_Left;
    case Directions::Right: return FingerAnimations::Point_Right;
    }
    // Reached only by a value outside the four directions.
    return FingerAnimations::Point_Up;
}

} // namespace

Point::Point(Engine::Vector3 pointPosition, Directions direction, float angle)
    : pointPosition(pointPosition)
    , direction(direction)
    , _angle(angle)
{
    _isParentAvaliable = true;
}

Point::Point(const Engine::Transform& target, Directions direction, float angle)
    : Point(target.position(), direction, angle)
{
}

void Point::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    if (Finger* finger = _finger.Get())
        finger->SetAnimation(PointClip(direction), FingerAnimations::None, true);
}

void Point::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    // The turn is set each time the tweens are made, because the finger is shared and another step
    // may have changed it; Swipe, for one, sets it to zero when killed.
    if (Finger* finger = _finger.Get())
        finger->SetEulerAngle({ 0.0f, 0.0f, _angle });
    StartClipTween(pointPosition, FingerUtils::POINT_ANIM_LENGTH, TimeMode::ForcedScaled);
}

} // namespace QEV_Tutorials
