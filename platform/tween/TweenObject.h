#pragma once
// One tween in the library's table: the timing core that every kind of tween shares (delay,
// loops, easing, play state, callbacks, link). A kind says what a moment of its timeline shows by
// implementing Walk (and, when it has start values to capture or content to put back, Startup and
// Rewind); the core does delays, loop counting, yoyo mirroring and the callbacks, tells a kind
// which incremental loop it shows (Increments), and turns speeds into durations (Distance).
//
// Lifetime: the Library owns every TweenObject and destroys it only when no library operation is
// running, so a killed object stays valid for code still inside its callbacks. User code holds
// TweenHandles, never pointers. Main thread only.
//
// Time. The clock runs over [0, delay + all loops]. RenderTo moves it: forward moves run the
// callbacks passed over (unless silent); a backward move rewinds to the start and silently walks
// forward again, so the earlier state shows without callbacks. A callback may do anything to the
// tween (kill, restart, goto): the render that called it then stops at once.
#include "platform/engine/EngineObject.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <functional>

namespace Tween {

enum class TweenKind { Value, Interval, Sequence, Vector, Path };
enum class RenderMode { Normal, Silent }; // Silent: no callbacks
enum class TweenCallback { Start, Update, StepComplete, Complete, Kill, Pause };

class TweenObject {
public:
    virtual ~TweenObject() = default;
    TweenObject(const TweenObject&) = delete;
    TweenObject& operator=(const TweenObject&) = delete;

    // Identity, set by the library.
    TweenKind Kind() const { return _kind; }
    TweenHandle Handle() const { return _handle; }
    void SetHandle(TweenHandle handle) { _handle = handle; }
    // The sequence this tween belongs to, or null.
    TweenHandle Parent() const { return _parent; }
    void SetParent(TweenHandle parent) { _parent = parent; }
    bool IsNested() const { return !_parent.IsNull(); }

    // Layout: fixed once the tween has started or joined a sequence.
    bool IsLayoutLocked() const { return _startupDone || IsNested(); }
    double LoopDuration() const { return _duration; }
    double Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    bool IsEndless() const { return _loops < 0 && _duration > 0.0; }
    // All loops without the delay; infinity when endless.
    double FullDuration() const;
    // Delay and all loops: the length a sequence gives this tween.
    double Span() const { return _delay + FullDuration(); }
    void SetDelay(double seconds);
    void SetLoops(int loops, LoopType type);
    void SetEase(Ease ease) { _ease = ease; }
    Ease GetEase() const { return _ease; }

    // Speed-based: the duration is a speed until ResolveSpeed turns it into seconds by the
    // distance of one loop (Distance). The render of the start resolves it, and so does joining
    // a sequence, which needs the length at once.
    bool SpeedBased() const { return _speedBased; }
    void SetSpeedBased(bool on) { _speedBased = on; }
    bool SpeedPending() const { return _speedBased && !_speedResolved; }
    void ResolveSpeed();
    // Endless: the loop the clock is in becomes the last one, so that the tween can complete.
    void EndWithCurrentLoop();

    // Options.
    bool IndependentUpdate() const { return _independentUpdate; }
    void SetIndependentUpdate(bool on) { _independentUpdate = on; }
    bool AutoKill() const { return _autoKill; }
    void SetAutoKill(bool on) { _autoKill = on; }
    bool Recyclable() const { return _recyclable; }
    void SetRecyclable(bool on) { _recyclable = on; }
    Engine::ObjectId Link() const { return _link; }
    void SetLink(Engine::ObjectId object) { _link = object; }
    // False when this tween's link (or that of any tween inside it) no longer resolves.
    bool LinksAlive() const
    {
        if (_kind == TweenKind::Sequence)
            return PartLinksAlive();
        return OwnLinkAlive();
    }
    bool OwnLinkAlive() const { return _link.IsNull() || Engine::ObjectRegistry::IsAlive(_link); }

    // Callbacks. Refused (false) while this tween is running one of its own callbacks.
    bool SetCallback(TweenCallback which, std::function<void()> callback);
    bool InCallback() const { return _callbackDepth > 0; }
    void CallKillCallback();
    // The tween stopped playing by a pause: OnPause runs (a sequence passes it on to its parts).
    virtual void CallPauseCallbacks();

    // Play state.
    bool IsPlaying() const { return _isPlaying; }
    void SetPlaying(bool playing) { _isPlaying = playing; }
    bool IsComplete() const { return _isComplete; }
    bool HasStarted() const { return _startupDone; }
    bool IsKilled() const { return _killed; }
    void MarkKilled() { _killed = true; }
    double Clock() const { return _clock; }
    double Elapsed() const;
    int CompletedLoops() const;
    // Counts every render and rewind: a callback that changed the tween shows as a new value.
    uint64_t Epoch() const { return _epoch; }

    // Time.
    void RenderTo(double clock, RenderMode mode);
    // Back to the start (delay included), silently; start values captured earlier are kept.
    void RewindAll();
    // Restart: rewind, run OnStart again after the delay, play.
    void Restart();

    // Kills the tweens inside this one (sequences), without callbacks.
    virtual void KillParts() { }
    // A sequence's own link and those of its parts.
    virtual bool PartLinksAlive() const { return OwnLinkAlive(); }

    // Back to the state of a new object of its kind (the library's pool).
    void ResetForReuse();

protected:
    explicit TweenObject(TweenKind kind) : _kind(kind) { }

    void SetDuration(double seconds);
    // Capture start values, once per life of the tween, just before its first render.
    virtual void Startup() { }
    // Show the content moving from local time `from` to `to` inside one loop (already mirrored
    // for the backward legs of yoyo loops). fresh: the loop starts here, so a moment at `from`
    // itself is passed over too.
    virtual void Walk(double from, double to, bool fresh, RenderMode mode) = 0;
    // Put the content back at its start, without callbacks.
    virtual void Rewind() { }
    virtual void ResetKind() { }
    // The distance one loop moves, for speed-based tweens; negative: the kind has none.
    virtual double Distance() { return -1.0; }

    // While Walk runs: how many increments the loop being walked adds (its index for
    // Incremental loops, else 0), and whether it is the mirrored leg of a yoyo loop.
    double Increments() const { return _loopType == LoopType::Incremental ? double(_walkLoop) : 0.0; }
    bool WalkingBackward() const { return _loopType == LoopType::Yoyo && _walkLoop % 2 == 1; }

    // Eased progress in [0, 1] (overshooting for some eases) at a local time of one loop.
    float EasedProgress(double localTime) const;
    // Runs a callback of this tween, logging what it throws. A tween whose linked object is gone
    // runs none: it dies (with its outermost sequence) without callbacks instead.
    void Call(const std::function<void()>& callback, const char* name);
    void Call(const std::function<void(int)>& callback, int argument, const char* name);
    // Before touching the target: false, and the whole tween killed silently, when the linked
    // object is gone.
    bool TargetAlive() { return OwnLinkAlive() || KillForGoneTarget(); }
    // A getter or setter threw (call inside the catch block): logs it and kills the whole tween
    // (its outermost sequence).
    void FailTarget(const char* what);
    bool Interrupted(uint64_t epoch) const { return _killed || _epoch != epoch; }

private:
    void WalkLoops(double fromElapsed, double toElapsed, bool fresh, RenderMode mode, uint64_t epoch);
    void WalkInLoop(int64_t loop, double from, double to, bool fresh, RenderMode mode);
    // Loops wholly passed at an elapsed time: the largest k with k x duration <= elapsed.
    int64_t LoopsPassed(double elapsed) const;
    int64_t LoopAt(double elapsed) const;
    int64_t CompletedLoopsAt(double elapsed) const;
    // Remembers the loop that `elapsed` lies in, for the next render's fast path.
    void NoteLoop(double elapsed);
    // Kills the whole tween silently; answers false.
    bool KillForGoneTarget();
    template <class Invoke>
    void CallGuarded(const Invoke& invoke, const char* name);

    TweenKind _kind;
    TweenHandle _handle {};
    TweenHandle _parent {};

    double _duration { 0.0 };
    double _delay { 0.0 };
    int _loops { 1 };
    LoopType _loopType { LoopType::Restart };
    Ease _ease { Ease::OutQuad };
    bool _independentUpdate { false };
    bool _autoKill { true };
    bool _recyclable { false };
    bool _speedBased { false };
    bool _speedResolved { false };
    Engine::ObjectId _link {};

    int _callbackDepth { 0 };

    double _clock { 0.0 };
    int64_t _completedLoops { 0 };
    uint64_t _epoch { 0 };
    bool _isPlaying { true };
    bool _isComplete { false };
    bool _startupDone { false };
    bool _rendered { false };
    bool _startFired { false };
    bool _killed { false };
    // The loop the clock is in, as elapsed times [start, end): a render that stays inside it
    // needs no loop counting. end is 0 (no fast path) until a render has noted it.
    int64_t _loopIndex { 0 };
    double _loopStart { 0.0 };
    double _loopEnd { 0.0 };
    // The loop that Walk is showing.
    int64_t _walkLoop { 0 };

    // Last: a frame reads the timing state above and seldom a callback.
    std::function<void()> _onUpdate;
    std::function<void()> _onStart;
    std::function<void()> _onStepComplete;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    std::function<void()> _onPause;
};

} // namespace Tween
