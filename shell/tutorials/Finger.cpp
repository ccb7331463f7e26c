/*
 * Wraps the hand's scene object, transform and skeleton in small calls for the tutorial steps.
 * Clip requests by enum value become names and end in one call to FingerUtils, while moves are
 * handed to the tween library.
 */
#include "shell/tutorials/Finger.h"

#include "core/utility/EnumNames.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/MoveTweens.h"
#include "shell/tutorials/FingerUtils.h"

namespace QEV_Tutorials {

void Finger::Release()
{
    _avaliable = true;
    GetSceneObject()->SetActive(false);
}

// Visibility and availability are separate: a hidden finger can still be occupied, and only
// Release changes both.
void Finger::Show() { GetSceneObject()->SetActive(true); }

void Finger::Hide() { GetSceneObject()->SetActive(false); }

void Finger::Pause()
{
    if (Skeleton::SkeletonAnimation* hand = skeleton.Get())
        hand->SetTimeScale(0.0f);
}

void Finger::Resume()
{
    if (Skeleton::SkeletonAnimation* hand = skeleton.Get())
        hand->SetTimeScale(1.0f);
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop)
{
    // None has a text of its own in the name table, so without this case a clip called "None"
    // would be asked for.
    const std::string_view second = anim2 == FingerAnimations::None ? std::string_view() : QEV::EnumNames::Name(anim2);
    SetAnimation(QEV::EnumNames::Name(anim), second, loop);
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop)
{
    FingerUtils::SetSpineAnimation(skeleton.Get(), anim, anim2, false, 0.0f, 0.0f, loop);
}

void Finger::SetScale(float scale) { GetTransform()->SetLocalScale({ scale, scale, scale }); }

void Finger::SetScale(Engine::Vector3 scale) { GetTransform()->SetLocalScale(scale); }

void Finger::SetEulerAngle(Engine::Vector3 angles) { GetTransform()->SetEulerAngles(angles); }

Tween::TweenHandle Finger::MoveTo(Engine::Vector3 target, float moveTime, Tween::Ease ease, std::function<void()> callback)
{
    Tween::TweenHandle move = Tween::MoveTweens::Move(*GetTransform(), target, moveTime).SetEase(ease);
    // An empty std::function throws when called, so it is never attached to the tween.
    if (callback)
        move.OnComplete(std::move(callback));
    return move;
}

void Finger::SetAttachToObject(Engine::Transform*, float) { }

} // namespace QEV_Tutorials
