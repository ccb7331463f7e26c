#pragma once
// Finger: the hint hand on the finger template, a skeleton that plays the gesture clips. The pool
// (FingerManager) hands fingers out and takes them back through the availability flag; a
// tutorial shows, hides, pauses and moves its finger. Lives with its object (in the scene that
// made it).
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"
#include "shell/tutorials/FingerAnimations.h"

#include <functional>
#include <string_view>

namespace QEV_Tutorials {

class Finger : public Engine::Component {
public:
    // The hand's skeleton (set by the template).
    Engine::Handle<Skeleton::SkeletonAnimation> skeleton;

    bool isAvaliable() const { return _avaliable; }
    void Occupy() { _avaliable = false; }
    // Free again, and hidden.
    void Release();

    void Show();
    void Hide();
    // Freezes and resumes the hand's clip (the skeleton's time scale 0 or 1).
    void Pause();
    void Resume();

    // anim once then anim2 (None: nothing after it); see FingerUtils::SetSpineAnimation.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
    void SetAnimation(std::string_view anim, std::string_view anim2, bool loop);

    void SetScale(float scale);
    void SetScale(Engine::Vector3 scale);
    // World rotation angles.
    void SetEulerAngle(Engine::Vector3 angles);
    // Moves the finger's world position to target; the callback runs when it arrives.
    Tween::TweenHandle MoveTo(Engine::Vector3 target, float moveTime, Tween::Ease ease, std::function<void()> callback);
    // Kept for callers of an earlier interface; does nothing.
    void SetAttachToObject(Engine::Transform* target, float directionSpeed);

private:
    bool _avaliable { true };
};

} // namespace QEV_Tutorials
