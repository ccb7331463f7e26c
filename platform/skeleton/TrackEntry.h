#pragma once
// TrackEntry: one clip played (or waiting to play) on a track of an AnimationState. SetAnimation
// and AddAnimation answer it; callers hold it by shared pointer, so it never dangles: once it has
// ended (replaced, cleared, or followed by its queued entry) it stays readable, but plays no more
// and raises nothing.
//
// Events: Start when it begins playing, Complete at the end of its clip (for a looping entry, at
// the end of every loop, at most once per frame), End when it stops being its track's current
// entry after having started. They are raised from the skeleton's frame advance (see
// AnimationState), the entry's own handlers before the state-wide ones. Each list skips handlers
// whose target has died; a handler that throws is logged and the others still run. The lists
// are emptied once the entry has ended (so a handler that holds its own entry leaks nothing).
#include "platform/engine/CallbackList.h"

#include <memory>
#include <string>

namespace Skeleton {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;
using TrackEntryEvent = Engine::CallbackList<const TrackEntryPtr&>;

class TrackEntry {
public:
    // Made by AnimationState only.
    TrackEntry(std::string animationName, float animationDuration, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    // ---- Clip -------------------------------------------------------------------------------
    const std::string& animationName() const { return _animationName; }
    float animationDuration() const { return _animationDuration; }
    bool loop() const { return _loop; }

    // ---- Track ------------------------------------------------------------------------------
    // The entry queued to follow this one on its track, or null (also once this one has ended).
    const TrackEntryPtr& next() const { return _next; }
    // Waiting for its turn (queued behind another, or for its delay on an empty track).
    bool IsWaiting() const { return _phase == Phase::Waiting; }
    bool IsPlaying() const { return _phase == Phase::Playing; }
    bool HasEnded() const { return _phase == Phase::Ended; }

    // ---- Time -------------------------------------------------------------------------------
    // Seconds played, in the entry's own scaled time; it goes on past the clip's end (a looping
    // clip is then in its second loop, one that does not loop holds its last pose).
    float trackTime() const { return static_cast<float>(_trackTime); }
    // Moves the entry to that time (a random start frame) without raising events. A negative or
    // non-finite time is refused with an error log.
    void SetTrackTime(float seconds);
    // Multiplies the skeleton's frame time for this entry (1 by default; 0 holds it). A value
    // that is not finite is refused with an error log.
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // ---- Events -----------------------------------------------------------------------------
    TrackEntryEvent& OnStart() { return _onStart; }
    TrackEntryEvent& OnComplete() { return _onComplete; }
    TrackEntryEvent& OnEnd() { return _onEnd; }

private:
    friend class AnimationState;
    enum class Phase : uint8_t { Waiting, Playing, Ended };

    std::string _animationName;
    float _animationDuration { 0.0f };
    bool _loop { false };
    Phase _phase { Phase::Waiting };
    bool _completed { false }; // a clip that does not loop raised its Complete
    // Waiting behind another entry: that entry's track time at which this one begins. Waiting on
    // an empty track: the seconds left before it begins.
    double _delay { 0.0 };
    double _trackTime { 0.0 };
    float _timeScale { 1.0f };
    TrackEntryPtr _next;
    TrackEntryEvent _onStart { "Skeleton start event" };
    TrackEntryEvent _onComplete { "Skeleton complete event" };
    TrackEntryEvent _onEnd { "Skeleton end event" };
};

} // namespace Skeleton
