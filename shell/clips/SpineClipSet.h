#pragma once
// SpineClipSet: a skeleton that reacts when it is tapped. Each entry of clip_set names an idle
// clip (element 0) and the reactions to it. A tap on the object (the touch-gesture library's
// touch start picking its collider) picks a random reaction to the looping idle clip that plays
// now and keeps it waiting in random_anim; the reaction plays at once with set_immidiate, else
// when the idle clip's loop completes. A reaction plays once on track 0 with its idle clip
// queued behind it, looping again, so the character goes back to its idle and can react to the
// next tap. At most one reaction waits; a new tap replaces it.
//
// Hooks: creation takes the skeleton of the object; enable subscribes to the touch start and to
// the animation state's start and complete events, disable unsubscribes. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "shell/clips/SpineClipNames.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Gestures {
class Gesture;
}

class SpineClipSet : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    bool set_immidiate { false };
    Engine::Handle<Skeleton::SkeletonAnimation> animator;
    std::vector<SpineClipNames> clip_set;
    // The idle clip to wait for and the reaction to play; both empty when nothing waits.
    std::pair<std::string, std::string> random_anim;

    // ---- Reacting ---------------------------------------------------------------------------
    // A touch start: reacts when it picked this object.
    void OnTap(const Gestures::Gesture& gesture);
    // Picks a reaction to the current idle clip and keeps it waiting (plays it now with
    // set_immidiate).
    void EnqueueRandomAnimation();
    // The clip of track 0's current entry when it loops, else that of the entry queued behind it
    // when that one loops; else the empty name.
    std::string GetCurrentClip() const;
    // A random reaction of the first clip_set entry whose idle clip is `main`; the empty name when
    // there is none or it lists no reactions.
    std::string GetRandomClip(const std::string& main) const;
    // Plays the waiting reaction when the entry (starting or completing, or track 0's current
    // one) plays the clip it waits for.
    void PlayRandomAnimation(const Skeleton::TrackEntryPtr& entry);
    void PlayRandomAnimation(Skeleton::AnimationState& state);

    // ---- Editing ----------------------------------------------------------------------------
    // Indexes outside the lists are refused with an error log.
    void AddItem();
    void AddSubItem(size_t item);
    void RemoveItem(size_t index);
    void RemoveSubItem(size_t item, size_t nameIndex);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();

    Engine::Handle<Skeleton::SkeletonAnimation> _subscribedAnimator;
    Skeleton::TrackEntryEvent::Token _startToken { 0 };
    Skeleton::TrackEntryEvent::Token _completeToken { 0 };
};
