#include "shell/tutorials/Zoom.h"

#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"

namespace QEV_Tutorials {

Zoom::Zoom(Engine::Vector3 position, ZoomType type)
    : tapPosition(position)
    , type(type)
{
}

Zoom::Zoom(const Engine::Transform& position, ZoomType type)
    : Zoom(position.position(), type)
{
}

Zoom& Zoom::SetParent(Engine::Transform* parent)
{
    _parent = Engine::Handle<Engine::Transform>(parent);
    if (Finger* finger = _finger.Get())
        GestureStep::AttachToParent(*finger, _parent.Get());
    return *this;
}

void Zoom::Kill() { tween.Kill(false); }

void Zoom::Pause()
{
    if (Finger* finger = _finger.Get())
        finger->Pause();
}

void Zoom::Complete()
{
    Kill();
    StartCallbacks(_onCompleteCallbacks);
}

void Zoom::DefineAnimation()
{
    TutorialPrimitiveBase::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Zoom")) {
        const FingerAnimations clip = type == ZoomType::In ? FingerAnimations::Zoom_In : FingerAnimations::Zoom_Out;
        finger->SetAnimation(clip, FingerAnimations::None, true);
    }
}

void Zoom::CreateTweens()
{
    TutorialPrimitiveBase::CreateTweens();
    tween.Kill(false);
    Finger* finger = _finger.Get();
    if (!finger)
        return;
    GestureStep::AttachToParent(*finger, _parent.Get());
    finger->GetTransform()->SetPosition(tapPosition);
    tween = GestureStep::TimingTween(*finger, FingerUtils::ZOOM_ANIM_LENGTH).SetAs(tParams());
}

} // namespace QEV_Tutorials
