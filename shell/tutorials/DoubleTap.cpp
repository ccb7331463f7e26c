/*
 * Shows a looping double-tap clip and times it with a tween of that clip's length, placed at the
 * stored position.
 */
#include "shell/tutorials/DoubleTap.h"

namespace QEV_Tutorials {

DoubleTap::DoubleTap(Engine::Vector3 tapPosition, bool scaleWhileTap)
    : tapPosition(tapPosition)
    , scaleWhileTap(scaleWhileTap)
{
    _isParentAvaliable = true;
}

DoubleTap::DoubleTap(const Engine::Transform& target, bool scaleWhileTap)
    : DoubleTap(target.position(), scaleWhileTap)
{
}

void DoubleTap::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    // A lost finger is passed over without a report; StartClipTween then makes no tween either.
    if (Finger* finger = _finger.Get())
        finger->SetAnimation(FingerAnimations::Double_Tap, FingerAnimations::None, true);
}

void DoubleTap::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    StartClipTween(tapPosition, FingerUtils::DOUBLE_TAP_ANIM_LENGTH, TimeMode::ForcedScaled);
}

} // namespace QEV_Tutorials
