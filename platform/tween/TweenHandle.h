#pragma once
// A weak handle to one tween of the library: {index, generation} into its table. Killing a tween
// gives its slot a new generation, so the handle reads as not alive from then on, also after the
// slot is reused. Every operation on a dead (or null) handle is a no-op that answers a safe value:
// false, 0, or the handle itself. Copy it freely; it owns nothing. Main thread only.
//
// Settings return the handle so that they chain:
//   Library::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Delay and loops are fixed once the tween has started or joined a sequence. Callbacks are set
// once at creation; one cannot be replaced from inside a callback of the same tween.
#include "platform/engine/ObjectId.h"
#include "platform/tween/Easing.h"

#include <cstdint>
#include <functional>

namespace Tween {

// Restart: every loop plays from the start. Yoyo: every second loop plays backwards.
// Incremental: every loop starts where the last one ended and moves by the same amount again
// (a sequence loops Incremental as Restart; a tween without a value to move has no increment).
enum class LoopType { Restart, Yoyo, Incremental };

class TweenParams;

struct TweenHandle {
    uint32_t index { 0 };
    uint32_t generation { 0 }; // 0 is never a live generation: a default handle is null

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

    // Settings.
    TweenHandle SetDelay(float seconds) const;
    // loops: the number of plays, -1 for endless (0 counts as 1).
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Tweens ease with OutQuad unless told otherwise; sequences with Linear.
    TweenHandle SetEase(Ease ease) const;
    // true: advance by real (unscaled) time, going on while the time scale is 0.
    TweenHandle SetUpdate(bool independentUpdate) const;
    // On: the duration given at creation is a speed in units per second (degrees for rotations,
    // the value's units for value tweens). The tween learns its length when it starts (after its
    // delay), or when it joins a sequence, from the distance it moves in one loop: a move from its
    // start to its end, a path along its curve. Until then Duration answers the number as given.
    // Tweens without a distance (delayed calls, sequences) keep it as seconds. Fixed once started.
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    // On (the default): the tween is killed when it completes. Off: it stays, paused, at its end.
    TweenHandle SetAutoKill(bool autoKill) const;
    // Give the tween's object back to the library's pool once it is killed.
    TweenHandle SetRecyclable(bool recyclable) const;
    // Binds the tween's life to an engine object (Library's target forms do it on creation). Once
    // the object no longer resolves the tween (with its whole sequence) dies without callbacks:
    // it is checked before every advance, getter, setter and callback, and by every handle call,
    // so neither the setter nor OnComplete nor OnKill runs after the object is gone, and the
    // handle reads dead from then on. A null id removes the link.
    TweenHandle SetLink(Engine::ObjectId object) const;

    // Callbacks. OnStart: first start after the delay (again after Restart). OnUpdate: every
    // advance that moves it. OnStepComplete: a frame in which one or more loops ended.
    // OnComplete: the end of the last loop. OnKill: killed (also by autokill), not on link death.
    TweenHandle OnStart(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnStepComplete(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;
    // OnPause: a playing tween was paused (Pause, Library::PauseAll); a tween inside a sequence
    // hears it when its sequence is paused while it is under way.
    TweenHandle OnPause(std::function<void()> callback) const;
    // Path tweens: the index of the waypoint just reached (see MoveTweens::Path). Other kinds have
    // no waypoints and keep nothing.
    TweenHandle OnWaypointChange(std::function<void(int)> callback) const;

    // Applies every setting and callback that the parameter set holds, as the matching calls
    // above would, in TweenParams' order. Calls made before or after it on the handle count as
    // usual: for each setting the last one wins.
    TweenHandle SetAs(const TweenParams& params) const;

    // Control. A tween inside a sequence is controlled through its sequence: these refuse it.
    void Play() const;
    void Pause() const;
    // Kill; with complete true, it first completes as Complete does.
    void Kill(bool complete = false) const;
    // Jump to the end of the last loop (callbacks as if it played there). An endless tween makes
    // the loop it is in its last one: it jumps to that loop's end, runs OnStepComplete and
    // OnComplete, and stops there (and dies, when it autokills).
    void Complete() const;
    // Back to the start, delay included, and play. OnStart runs again when the delay is over.
    void Restart() const;
    // Jump to a time (seconds over all loops, after the delay). Forward jumps run the callbacks
    // passed over; backward jumps show the earlier state without callbacks. The play state stays.
    void Goto(float time) const;

    // Queries.
    bool IsActive() const; // alive (created, not killed)
    bool IsPlaying() const; // a tween inside a sequence answers for its sequence
    bool IsPaused() const; // alive, not playing, not complete
    bool IsComplete() const;
    float Elapsed() const; // seconds over all loops, without the delay
    float Duration() const; // all loops, without the delay; infinity when endless
    int CompletedLoops() const;
};

} // namespace Tween

template <>
struct std::hash<Tween::TweenHandle> {
    size_t operator()(const Tween::TweenHandle& handle) const noexcept
    {
        return std::hash<uint64_t> {}((uint64_t(handle.index) << 32) | handle.generation);
    }
};
