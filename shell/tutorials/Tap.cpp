/*
 * Stands the finger at a stored point with a tap clip and starts a forced scaled-time tween of
 * TAP_ANIM_LENGTH there.
 */
#include "shell/tutorials/Tap.h"

namespace QEV_Tutorials {

Tap::Tap(Engine::Vector3 tapPosition, bool scaleWhileTap)
    : _tapPosition(tapPosition)
    , _scaleWhileTap(scaleWhileTap)
{
    // Without this flag the base SetParent returns before it stores the parent or adds the follow
    // callback.
    _isParentAvaliable = true;
}

Tap::Tap(const Engine::Transform& target, bool scaleWhileTap)
    : Tap(target.position(), scaleWhileTap)
{
}

void Tap::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    if (Finger* finger = _finger.Get())
        finger->SetAnimation(_scaleWhileTap ? FingerAnimations::Tap_Scaling : FingerAnimations::Tap, FingerAnimations::None, true);
}

void Tap::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    StartClipTween(_tapPosition, FingerUtils::TAP_ANIM_LENGTH, TimeMode::ForcedScaled);
}

} // namespace QEV_Tutorials
