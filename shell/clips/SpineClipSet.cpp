/*
 * Turns taps into one-shot reactions of a skeleton. OnTap leads to EnqueueRandomAnimation, which
 * finds the idle clip on track 0, draws a reaction to it and stores the pair in random_anim. The
 * pair is used up by PlayRandomAnimation, called directly with set_immidiate or by the animation
 * state's start and complete events. The entry's clip must match the stored idle clip, so events
 * of other clips leave the pair waiting.
 */
#include "shell/clips/SpineClipSet.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/gestures/TouchGestures.h"
#include "platform/skeleton/AnimationState.h"
#include "shell/tutorials/FingerUtils.h"

void SpineClipSet::OnCreate()
{
    animator = GetComponent<Skeleton::SkeletonAnimation>();
    // Makes sure the animation state exists before OnEnable subscribes to its events.
    if (Skeleton::SkeletonAnimation* skeleton = animator.Get())
        skeleton->Initialize();
}

void SpineClipSet::OnEnable()
{
    Gestures::TouchGestures::TouchStart().Subscribe(this, &SpineClipSet::OnTap);
    Skeleton::SkeletonAnimation* skeleton = animator.Get();
    if (!skeleton)
        return;
    using EntryHandler = void (SpineClipSet::*)(const Skeleton::TrackEntryPtr&);
    // PlayRandomAnimation is overloaded, so the cast selects the version that takes a track entry.
    const auto handler = static_cast<EntryHandler>(&SpineClipSet::PlayRandomAnimation);
    // Remembered apart from the public animator field, which may be set to another skeleton before
    // OnDisable; the tokens are valid only for the state that issued them.
    _subscribedAnimator = skeleton;
    _startToken = skeleton->animationState().OnStart().Add(this, handler);
    _completeToken = skeleton->animationState().OnComplete().Add(this, handler);
}

void SpineClipSet::OnDisable()
{
    Gestures::TouchGestures::TouchStart().Unsubscribe(this, &SpineClipSet::OnTap);
    Unsubscribe();
}

void SpineClipSet::Unsubscribe()
{
    if (Skeleton::SkeletonAnimation* skeleton = _subscribedAnimator.Get()) {
        skeleton->animationState().OnStart().Remove(_startToken);
        skeleton->animationState().OnComplete().Remove(_completeToken);
    }
    // Clearing the handle and tokens makes a second call harmless, as after an enable without a
    // skeleton.
    _subscribedAnimator = nullptr;
    _startToken = 0;
    _completeToken = 0;
}

void SpineClipSet::OnTap(const Gestures::Gesture& gesture)
{
    if (gesture.pickedObject() == GetSceneObject())
        EnqueueRandomAnimation();
}

void SpineClipSet::EnqueueRandomAnimation()
{
    std::string main = GetCurrentClip();
    std::string reaction = GetRandomClip(main);
    // Overwrites the pair even when no reaction was found, so a tap without a match also cancels a
    // reaction that was still waiting.
    random_anim = { std::move(main), std::move(reaction) };
    if (set_immidiate) {
        // Even with set_immidiate the reaction can wait. If "Wave" is playing once with "Idle"
        // looping behind it, the stored idle clip is "Idle" but the current entry is "Wave", so
        // nothing plays until "Idle" starts.
        if (Skeleton::SkeletonAnimation* skeleton = animator.Get())
            PlayRandomAnimation(skeleton->animationState());
    }
}

std::string SpineClipSet::GetCurrentClip() const
{
    const Skeleton::SkeletonAnimation* skeleton = animator.Get();
    if (!skeleton)
        return {};
    const Skeleton::TrackEntryPtr current = skeleton->animationState().GetCurrent(0);
    if (!current)
        return {};
    if (current->loop())
        return current->animationName();
    // While a reaction plays, the looping entry queued behind it is the idle clip to return to, so
    // a tap during a reaction still finds its idle clip.
    const Skeleton::TrackEntryPtr& next = current->next();
    if (next && next->loop())
        return next->animationName();
    return {};
}

std::string SpineClipSet::GetRandomClip(const std::string& main) const
{
    for (const SpineClipNames& entry : clip_set) {
        if (entry.clip_names.empty() || entry.clip_names.front() != main)
            continue;
        // The search ends at the first matching entry, even one without reactions; later entries
        // with the same idle clip are not consulted.
        if (entry.clip_names.size() < 2)
            return {};
        return entry.clip_names[static_cast<size_t>(Engine::Random::Range(1, static_cast<int>(entry.clip_names.size())))];
    }
    return {};
}

void SpineClipSet::PlayRandomAnimation(const Skeleton::TrackEntryPtr& entry)
{
    auto& [key, reaction] = random_anim;
    // An empty name on either side means nothing to play. This also covers names added by AddItem
    // or AddSubItem and not yet filled in, which can be drawn like any other.
    if (!entry || key.empty() || reaction.empty() || entry->animationName() != key)
        return;
    // The idle clip is queued looping, so that the character idles on and can react again.
    QEV_Tutorials::FingerUtils::SetSpineAnimation(animator.Get(), reaction, key, false, 0.0f, 0.0f, true);
    // Cleared only after the call, which reads both names from the pair. Emptying them keeps the
    // next loop of the idle clip from playing the same reaction again.
    key.clear();
    reaction.clear();
}

void SpineClipSet::PlayRandomAnimation(Skeleton::AnimationState& state)
{
    PlayRandomAnimation(state.GetCurrent(0));
}

void SpineClipSet::AddItem()
{
    clip_set.emplace_back();
}

void SpineClipSet::AddSubItem(size_t item)
{
    if (item >= clip_set.size()) {
        Engine::Log::Error("SpineClipSet: AddSubItem has no entry at that index");
        return;
    }
    clip_set[item].clip_names.emplace_back();
}

void SpineClipSet::RemoveItem(size_t index)
{
    if (index >= clip_set.size()) {
        Engine::Log::Error("SpineClipSet: RemoveItem has no entry at that index");
        return;
    }
    clip_set.erase(clip_set.begin() + static_cast<std::ptrdiff_t>(index));
}

void SpineClipSet::RemoveSubItem(size_t item, size_t nameIndex)
{
    if (item >= clip_set.size() || nameIndex >= clip_set[item].clip_names.size()) {
        Engine::Log::Error("SpineClipSet: RemoveSubItem has no name at that index");
        return;
    }
    auto& names = clip_set[item].clip_names;
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(nameIndex));
}
