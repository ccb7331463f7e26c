/*
 * Splits the gesture over two hooks that both call the base first: DefineAnimation sets the
 * looping clip that shows the circle, and CreateTweens places the finger and starts a tween that
 * only measures time.
 */
#include "shell/tutorials/Circle.h"

#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"

namespace QEV_Tutorials {

Circle::Circle(Engine::Vector3 position, RotationType direction)
    : _position(position)
    , _direction(direction)
{
}

Circle::Circle(const Engine::Transform& position, RotationType direction)
    : Circle(position.position(), direction)
{
}

void Circle::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Circle")) {
        // Only ClockWise is tested, so any other direction value plays the counter-clockwise clip.
        const FingerAnimations clip = _direction == RotationType::ClockWise ? FingerAnimations::Circle_ClockWise
                                                                            : FingerAnimations::Circle_CounterClockWise;
        finger->SetAnimation(clip, FingerAnimations::None, true);
    }
}

void Circle::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    StartClipTween(_position, FingerUtils::CIRCLE_ANIM_LENGTH, TimeMode::ForcedScaled);
}

} // namespace QEV_Tutorials
