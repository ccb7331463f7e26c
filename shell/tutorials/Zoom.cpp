/*
 * Plays the zoom-in or zoom-out clip at one point and ties the finger to an optional parent, both
 * when the parent is given and again when the tween is built.
 */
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
    // This version hides the base SetParent, so neither the _isParentAvaliable check nor a follow
    // callback applies here. Null is stored too and replaces an earlier parent.
    _parent = Engine::Handle<Engine::Transform>(parent);
    if (Finger* finger = _finger.Get())
        GestureStep::AttachToParent(*finger, _parent.Get());
    return *this;
}

void Zoom::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Zoom")) {
        const FingerAnimations clip = type == ZoomType::In ? FingerAnimations::Zoom_In : FingerAnimations::Zoom_Out;
        finger->SetAnimation(clip, FingerAnimations::None, true);
    }
}

void Zoom::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    if (Finger* finger = _finger.Get())
        GestureStep::AttachToParent(*finger, _parent.Get());
    StartClipTween(tapPosition, FingerUtils::ZOOM_ANIM_LENGTH, TimeMode::FromSettings);
}

} // namespace QEV_Tutorials
