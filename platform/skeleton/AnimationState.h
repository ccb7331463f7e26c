#pragma once
// AnimationState: the tracks of one skeleton. Each track (0, 1, ...: a higher track plays over a
// lower one) has a current entry and, behind it, a queue of entries that follow one another.
//
// Time: the skeleton's frame advance (phase 7) moves every track, lowest first, by the frame's
// scaled time x the skeleton's time scale x the current entry's time scale. Nothing moves while
// that product is 0; a negative one moves the current entry's time back (not below 0) and
// raises nothing. A looping entry completes at the end of every loop (once per frame at most);
// one that does not loop completes once and then holds its last pose as the current entry until
// something replaces it. A queued entry begins when the entry before it reaches the queued
// entry's delay (see AddAnimation); the time left over in that frame carries into it.
//
// Events: Start, Complete and End (see TrackEntry) are queued as they happen, by the calls below
// as well as by the advance, and delivered at the end of the skeleton's next advance, in the
// order they happened: per event the entry's handlers, then the state-wide ones. Events that
// handlers cause (setting a clip, clearing a track) wait for the next frame's delivery. Handlers
// may set, add and clear clips, and destroy the skeleton's object, from inside an event.
// Main thread only.
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

#include <string_view>
#include <vector>

namespace Skeleton {

class SkeletonAnimation;

class AnimationState {
public:
    // Tracks 0 to MaxTracks - 1 exist; others are refused with an error log.
    static constexpr int MaxTracks = 16;

    explicit AnimationState(SkeletonDataPtr data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonDataPtr& data() const { return _data; }

    // ---- Playing ----------------------------------------------------------------------------
    // Plays the clip on the track from its start, in place of what plays there: the current
    // entry ends (End, when it had started) and the entries queued behind it are dropped without
    // events. Answers the new entry (Start follows). A clip the data lacks is reported with an
    // error naming the clip and the skeleton and answers null; the track is left as it was.
    TrackEntryPtr SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues the clip behind the track's last entry. It begins when that entry's track time
    // reaches `delay` seconds; a delay of 0 or less counts from the end of that entry's clip
    // (0: as its first pass completes; -0.2: 0.2 s before). On an empty track it becomes the
    // current entry and begins after `delay` seconds (at once for 0 or less). Missing clips and
    // delays that are not finite are refused (error log, null).
    TrackEntryPtr AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    // The track's current entry (playing, or waiting for its delay on an otherwise empty track),
    // or null.
    TrackEntryPtr GetCurrent(int track) const;
    // The current entry ends (End, when it had started), the queued ones are dropped.
    void ClearTrack(int track);
    void ClearTracks();

    // ---- Events of every entry --------------------------------------------------------------
    TrackEntryEvent& OnStart() { return _onStart; }
    TrackEntryEvent& OnComplete() { return _onComplete; }
    TrackEntryEvent& OnEnd() { return _onEnd; }

private:
    friend class SkeletonAnimation;
    enum class EventKind : uint8_t { Start, Complete, End };
    struct PendingEvent {
        EventKind kind { EventKind::Start };
        TrackEntryPtr entry;
    };

    // Called by the skeleton component: one frame of `delta` seconds (already scaled), then the
    // queued events.
    void Update(double delta);
    // New data: every track is emptied and every queued event dropped, without events.
    void SetData(SkeletonDataPtr data);
    // The skeleton is going away: the same, and nothing is delivered any more.
    void Detach();

    static bool IsValidTrack(int track);
    const Animation* FindOrReport(std::string_view animationName) const;
    TrackEntryPtr& CurrentSlot(int track);
    void Push(EventKind kind, const TrackEntryPtr& entry);
    // Ends the entry (End when it had started) and drops the entries queued behind it.
    void EndWithQueue(const TrackEntryPtr& entry);
    // Ended, nothing queued behind it, its handlers forgotten.
    static void Forget(TrackEntry& entry);
    static bool Completes(TrackEntry& entry, double before, double after);
    void StepTrack(TrackEntryPtr& current, double delta);
    void Deliver();
    void DropEverything();

    SkeletonDataPtr _data;
    std::vector<TrackEntryPtr> _tracks; // the current entry of each track, or null
    std::vector<PendingEvent> _events;   // waiting for the next delivery
    std::vector<PendingEvent> _delivery; // being delivered (swapped with _events; both keep their room)
    bool _delivering { false };
    bool _abortDelivery { false }; // the tracks were dropped during a delivery: deliver no more of it
    bool _detached { false };
    TrackEntryEvent _onStart { "Skeleton start event" };
    TrackEntryEvent _onComplete { "Skeleton complete event" };
    TrackEntryEvent _onEnd { "Skeleton end event" };
};

} // namespace Skeleton
