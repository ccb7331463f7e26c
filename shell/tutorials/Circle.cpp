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

void Circle::Kill() { _tween.Kill(false); }

void Circle::Pause()
{
    if (Finger* finger = _finger.Get())
        finger->Pause();
}

void Circle::Complete()
{
    Kill();
    StartCallbacks(_onCompleteCallbacks);
}

void Circle::DefineAnimation()
{
    TutorialPrimitiveBase::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Circle")) {
        const FingerAnimations clip = _direction == RotationType::ClockWise ? FingerAnimations::Circle_ClockWise
                                                                            : FingerAnimations::Circle_CounterClockWise;
        finger->SetAnimation(clip, FingerAnimations::None, true);
    }
}

void Circle::CreateTweens()
{
    TutorialPrimitiveBase::CreateTweens();
    _tween.Kill(false);
    Finger* finger = _finger.Get();
    if (!finger)
        return;
    finger->GetTransform()->SetPosition(_position);
    _tween = GestureStep::TimingTween(*finger, FingerUtils::CIRCLE_ANIM_LENGTH).SetAs(tParams()).SetUpdate(false);
}

} // namespace QEV_Tutorials
