/*
 * Plays the twist clip of the turning direction at one point, with a tween as long as
 * TWIST_ANIM_LENGTH. A parent may be given before or after the finger, because both SetParent and
 * CreateTweens attach the one to the other.
 */
#include "shell/tutorials/Twist.h"

#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"

namespace QEV_Tutorials {

Twist::Twist(Engine::Vector3 position, RotationType rotationType)
    : twistPosition(position)
    , rotationType(rotationType)
{
}

Twist::Twist(const Engine::Transform& position, RotationType rotationType)
    : Twist(position.position(), rotationType)
{
}

Twist& Twist::SetParent(Engine::Transform* parent)
{
    // Null changes nothing: an earlier parent stays in place.
    if (!parent)
        return *this;
    // Each call adds one more callback to the list, yet they all read _parent, so the finger
    // follows the transform given last.
    _parent = Engine::Handle<Engine::Transform>(parent);
    if (Finger* finger = _finger.Get())
        GestureStep::AttachToParent(*finger, parent);
    // The list belongs to this step, so the callback never outlives it.
    _onUpdateCallbacks.push_back(Callback([this] { FollowParent(); }));
    return *this;
}

void Twist::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Twist")) {
        // Named after the turning direction: the counter-clockwise clip is "Twist_CounterClockWise".
        const char* clip = rotationType == RotationType::ClockWise ? "Twist_ClockWise" : "Twist_CounterClockWise";
        finger->SetAnimation(clip, "", true);
    }
}

void Twist::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    if (Finger* finger = _finger.Get())
        GestureStep::AttachToParent(*finger, _parent.Get());
    StartClipTween(twistPosition, FingerUtils::TWIST_ANIM_LENGTH, TimeMode::FromSettings);
}

} // namespace QEV_Tutorials
