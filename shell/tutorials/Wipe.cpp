#include "shell/tutorials/Wipe.h"

#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"

namespace QEV_Tutorials {

Wipe::Wipe(Engine::Vector3 position)
    : cleanPosition(position)
{
    _isParentAvaliable = true;
}

Wipe::Wipe(const Engine::Transform& position)
    : Wipe(position.position())
{
}

void Wipe::Kill() { tween.Kill(false); }

void Wipe::Pause()
{
    if (Finger* finger = _finger.Get())
        finger->Pause();
}

void Wipe::Complete()
{
    Kill();
    StartCallbacks(_onCompleteCallbacks);
}

void Wipe::DefineAnimation()
{
    TutorialPrimitiveBase::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Wipe"))
        finger->SetAnimation(FingerAnimations::Wipe, FingerAnimations::None, true);
}

void Wipe::CreateTweens()
{
    TutorialPrimitiveBase::CreateTweens();
    tween.Kill(false);
    Finger* finger = _finger.Get();
    if (!finger)
        return;
    finger->GetTransform()->SetPosition(cleanPosition);
    tween = GestureStep::TimingTween(*finger, FingerUtils::WIPE_ANIM_LENGTH).SetAs(tParams());
}

} // namespace QEV_Tutorials
