/*
 * Plays the wipe clip at one stored point, under a tween of WIPE_ANIM_LENGTH; Play starts the clip
 * before it builds the tween.
 */
#include "shell/tutorials/Wipe.h"

#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"

namespace QEV_Tutorials {

Wipe::Wipe(Engine::Vector3 position)
    : cleanPosition(position)
{
    // Lets the base SetParent take a parent; while false, that call is ignored.
    _isParentAvaliable = true;
}

Wipe::Wipe(const Engine::Transform& position)
    : Wipe(position.position())
{
}

void Wipe::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Wipe"))
        finger->SetAnimation(FingerAnimations::Wipe, FingerAnimations::None, true);
}

void Wipe::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    StartClipTween(cleanPosition, FingerUtils::WIPE_ANIM_LENGTH, TimeMode::FromSettings);
}

} // namespace QEV_Tutorials
