/*
 * Reads clip durations out of skeleton data, starts clips on a skeleton's tracks, and ends tweens
 * and sequences. The durations are shared static fields that gesture steps read when they build
 * their tweens, so Init has to run before a step plays. A delayed clip request becomes a timed
 * call that comes back to the same function without its delay.
 */
#include "shell/tutorials/FingerUtils.h"

#include "platform/engine/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Library.h"

namespace QEV_Tutorials {

void FingerUtils::Init(const Skeleton::SkeletonDataPtr& data)
{
    // One clip stands for its whole family: the length of "Swipe_Up" also times swipes in the
    // other three directions, and "Point_Up" does the same for pointing. Clips of a family
    // therefore need equal lengths to stay in step with their tweens.
    SWIPE_ANIM_LEENGTH = GetAnimLength(data, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(data, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(data, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(data, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(data, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(data, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(data, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(data, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(data, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(data, "Wipe");
    CIRCLE_ANIM_LENGTH = GetAnimLength(data, "Circle_ClockWise");
}

float FingerUtils::GetAnimLength(const Skeleton::SkeletonDataPtr& data, std::string_view name)
{
    // Each lookup logs for itself, so Init with null data logs eleven errors and sets all the
    // lengths to 0.
    if (!data) {
        Engine::Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
        return 0.0f;
    }
    return data->AnimationDuration(name);
}

void FingerUtils::SetSpineAnimation(Skeleton::SkeletonAnimation* anim, std::string_view clip1, std::string_view clip2,
    bool delay, float delayFrom, float delayTo, bool loop)
{
    if (!anim) {
        Engine::Log::Error("SetAnimation: Anim is null");
        return;
    }
    if (delay) {
        const float seconds = Engine::Random::Range(delayFrom, delayTo);
        // The delayed call keeps the object's id instead of its pointer, and owned strings instead
        // of the views, whose text may be gone by the time it runs.
        const Engine::ObjectId id = anim->GetObjectId();
        // Bound to the skeleton: a repetition due after it is gone never runs.
        Tween::Library::DelayedCall(
            Tween::TweenTarget(id), seconds,
            [id, first = std::string(clip1), second = std::string(clip2)] {
                auto* skeleton = static_cast<Skeleton::SkeletonAnimation*>(Engine::ObjectRegistry::Resolve(id));
                SetSpineAnimation(skeleton, first, second, false, 0.0f, 0.0f, false);
            },
            false);
        return;
    }
    if (clip1.empty())
        return;
    Skeleton::AnimationState& state = anim->animationState();
    state.SetAnimation(0, clip1, loop && clip2.empty());
    if (!clip2.empty())
        state.AddAnimation(0, clip2, loop, 0.0f);
}

Skeleton::TrackEntryPtr FingerUtils::SetAnimationAtRandomFrame(Skeleton::AnimationState& state, int trackIndex,
    std::string_view animationName, bool loop)
{
    Skeleton::TrackEntryPtr entry = state.SetAnimation(trackIndex, animationName, loop);
    // For a clip of 2 s the entry starts somewhere between 0 and 2 s.
    if (entry)
        entry->SetTrackTime(Engine::Random::Range(0.0f, entry->animationDuration()));
    return entry;
}

void FingerUtils::KillAndClear(Tween::TweenHandle tween)
{
    // The handle comes by value, so the caller's own copy is not emptied.
    if (!tween.IsNull() && tween.IsActive())
        tween.Kill(false);
}

void FingerUtils::KillAndClear(Tween::SequenceHandle sequence)
{
    if (!sequence.IsNull() && sequence.IsActive()) {
        // Completing first brings the sequence to its end state; a kill alone would leave its
        // targets wherever they were.
        sequence.Complete();
        if (sequence.IsActive()) // a completed sequence that kills itself is gone already
            sequence.Kill(false);
    }
}

} // namespace QEV_Tutorials
