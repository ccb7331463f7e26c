/*
 * Loops the shaking clip at a fixed place and times the step with a tween of that clip's length,
 * after the base class has done its part in both hooks.
 */
#include "shell/tutorials/Shake.h"

namespace QEV_Tutorials {

Shake::Shake(Engine::Vector3 shakePosition)
    : shakePosition(shakePosition)
{
    _isParentAvaliable = true;
}

Shake::Shake(const Engine::Transform& target)
    : Shake(target.position())
{
}

void Shake::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    if (Finger* finger = _finger.Get())
        finger->SetAnimation(FingerAnimations::Shake, FingerAnimations::None, true);
}

void Shake::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    StartClipTween(shakePosition, FingerUtils::SHAKE_ANIM_LENGTH, TimeMode::ForcedScaled);
}

} // namespace QEV_Tutorials
