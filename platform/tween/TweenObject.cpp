/*
 * Moves one tween along its clock and turns each move into content and callbacks. RenderTo clamps
 * the requested time, rewinds first when it lies behind the clock, and then either takes the fast
 * path inside the remembered loop or goes through start-up, OnStart, the loop walk and the closing
 * callbacks. The walk cuts a move into legs of one loop each and hands them to the kind's Walk.
 * Renders and rewinds raise _epoch, and a render compares it through Interrupted after running
 * outside code, before it writes state again.
 */
#include "platform/tween/TweenObject.h"

#include "platform/engine/ExceptionText.h"
#include "platform/tween/Library.h"
#include "platform/tween/TweenLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Tween {

namespace {

// Loops walked one by one in a single render; a render that passes more (a tiny loop and a huge
// frame) skips the middle ones, keeping the yoyo direction right.
constexpr int64_t MaxLoopsWalkedPerRender = 64;
// Loop counters saturate here instead of overflowing.
constexpr double MaxLoopCount = 1e15;

} // namespace

double TweenObject::FullDuration() const
{
    // An endless tween of zero length counts as 0 seconds long, not infinite, so its first render
    // past the delay completes it.
    if (_loops < 0)
        return _duration > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    return _duration * _loops;
}

void TweenObject::SetDuration(double seconds)
{
    _duration = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

void TweenObject::SetDelay(double seconds)
{
    _delay = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

void TweenObject::SetLoops(int loops, LoopType type)
{
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    // A sequence has no value of its own to carry on: its parts replay as they are.
    _loopType = type == LoopType::Incremental && _kind == TweenKind::Sequence ? LoopType::Restart : type;
}

void TweenObject::ResolveSpeed()
{
    if (!SpeedPending())
        return;
    // Set first because _duration changes its meaning here from speed to seconds, and a second
    // pass would divide again. A distance of 10 at speed 4 gives 2.5 s; a negative distance leaves
    // the number standing as seconds.
    _speedResolved = true;
    const double distance = Distance();
    if (distance < 0.0)
        return;
    const double speed = _duration;
    if (speed <= 0.0) {
        TweenLog::Warning("a speed-based tween with a speed of 0; it completes at once");
        _duration = 0.0;
        return;
    }
    SetDuration(distance / speed);
}

void TweenObject::EndWithCurrentLoop()
{
    if (!IsEndless())
        return;
    // With loops of 2 s and 5 s elapsed the loop index is 2, so the count becomes 3 and the tween
    // ends at 6 s.
    const int64_t loop = LoopAt(Elapsed());
    _loops = int(std::min<int64_t>(loop + 1, std::numeric_limits<int>::max()));
}

bool TweenObject::SetCallback(TweenCallback which, std::function<void()> callback)
{
    // Replacing a std::function while it runs would destroy the code that is running.
    if (_callbackDepth > 0)
        return false;
    switch (which) {
    case TweenCallback::Start: _onStart = std::move(callback); break;
    case TweenCallback::Update: _onUpdate = std::move(callback); break;
    case TweenCallback::StepComplete: _onStepComplete = std::move(callback); break;
    case TweenCallback::Complete: _onComplete = std::move(callback); break;
    case TweenCallback::Kill: _onKill = std::move(callback); break;
    case TweenCallback::Pause: _onPause = std::move(callback); break;
    }
    return true;
}

void TweenObject::CallKillCallback()
{
    Call(_onKill, "OnKill");
}

void TweenObject::CallPauseCallbacks()
{
    Call(_onPause, "OnPause");
}

double TweenObject::Elapsed() const
{
    return std::max(_clock - _delay, 0.0);
}

int TweenObject::CompletedLoops() const
{
    return int(std::min<int64_t>(_completedLoops, std::numeric_limits<int>::max()));
}

void TweenObject::RenderTo(double clock, RenderMode mode)
{
    // NaN compares false with everything, so the clamp below would let it through to the clock.
    if (std::isnan(clock) || _killed)
        return;
    // A speed-based tween learns its length at its start: until then its end is not known.
    clock = std::clamp(clock, 0.0, SpeedPending() ? std::numeric_limits<double>::infinity() : Span());
    if (clock < _clock) {
        // This also clears _rendered and _clock, so the rest of this render takes the slow path,
        // as a fresh walk from 0.
        RewindAll();
        mode = RenderMode::Silent;
    }
    // Taken after the rewind, which raises the counter itself. From here on, a render or rewind
    // made by a callback makes this value stale.
    const uint64_t epoch = ++_epoch;
    const double previousClock = _clock;
    _clock = clock;
    double elapsed = clock - _delay;
    if (elapsed < 0.0)
        return;

    // Moves are forward by now, so only the loop's end needs a test. It is exclusive: a move that
    // reaches it must be counted below. A normal render that still owes OnStart may not pass here
    // either.
    if (_rendered && (_startFired || mode == RenderMode::Silent) && elapsed < _loopEnd) {
        // Forward inside the loop of the last render (the common frame): no loop ends, nothing
        // completes, so only the content moves and OnUpdate runs.
        const double from = std::max(previousClock - _delay, 0.0) - _loopStart;
        const double to = std::min(elapsed - _loopStart, _duration);
        WalkInLoop(_loopIndex, from, to, false, mode);
        if (mode == RenderMode::Normal && !Interrupted(epoch))
            Call(_onUpdate, "OnUpdate");
        return;
    }

    if (!_startupDone) {
        _startupDone = true;
        Startup();
        if (Interrupted(epoch))
            return;
        if (SpeedPending()) {
            // Resolved after Startup, so that Distance can use the captured start values. The
            // clock had no upper limit until now: a frame that reached 3 s on a tween of 2.5 s is
            // cut back to 2.5 s.
            ResolveSpeed();
            _clock = std::min(_clock, Span());
            elapsed = _clock - _delay;
        }
    }
    const bool fresh = !_rendered;
    _rendered = true;
    // A silent render leaves _startFired unset, so OnStart is still due at the next normal one.
    // The flag is set before the call, so a render made inside OnStart does not run it again.
    if (mode == RenderMode::Normal && !_startFired) {
        _startFired = true;
        Call(_onStart, "OnStart");
        if (Interrupted(epoch))
            return;
    }

    const double previousElapsed = fresh ? 0.0 : std::max(previousClock - _delay, 0.0);
    const int64_t loopsBefore = _completedLoops;
    const bool wasComplete = _isComplete;
    WalkLoops(previousElapsed, elapsed, fresh, mode, epoch);
    if (Interrupted(epoch))
        return;
    // Written only after the interruption check: a callback that restarted or moved the tween has
    // already left newer state, which these lines would overwrite.
    _completedLoops = CompletedLoopsAt(elapsed);
    _isComplete = elapsed >= FullDuration();
    NoteLoop(elapsed);
    if (mode == RenderMode::Silent)
        return;

    Call(_onUpdate, "OnUpdate");
    if (Interrupted(epoch))
        return;
    if (_completedLoops > loopsBefore) {
        Call(_onStepComplete, "OnStepComplete");
        if (Interrupted(epoch))
            return;
    }
    // Comparing with wasComplete keeps another render at the end from running OnComplete twice.
    if (_isComplete && !wasComplete)
        Call(_onComplete, "OnComplete");
}

void TweenObject::RewindAll()
{
    ++_epoch;
    // Reset before Rewind, so that Increments answers 0 while the kind puts its content back.
    _walkLoop = 0;
    if (_rendered)
        Rewind();
    _clock = 0.0;
    _completedLoops = 0;
    _isComplete = false;
    // _loopEnd keeps its old value; this flag is what bars the fast path until the next full
    // render notes the loop again.
    _rendered = false;
}

void TweenObject::Restart()
{
    RewindAll();
    // A plain rewind keeps this flag, so only Restart makes OnStart run again. _startupDone stays
    // set in both, which keeps the captured start values and a resolved speed.
    _startFired = false;
    _isPlaying = true;
}

void TweenObject::ResetForReuse()
{
    _handle = {};
    _parent = {};
    _duration = 0.0;
    _delay = 0.0;
    _loops = 1;
    _loopType = LoopType::Restart;
    _ease = Ease::OutQuad;
    _independentUpdate = false;
    _autoKill = true;
    _recyclable = false;
    _speedBased = false;
    _speedResolved = false;
    _link = {};
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onStepComplete = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
    _onPause = nullptr;
    _callbackDepth = 0;
    _clock = 0.0;
    _completedLoops = 0;
    // Raised, not zeroed, so that an epoch noted during the object's former use does not match
    // again.
    ++_epoch;
    _isPlaying = true;
    _isComplete = false;
    _startupDone = false;
    _rendered = false;
    _startFired = false;
    _killed = false;
    _loopIndex = 0;
    _loopStart = 0.0;
    _loopEnd = 0.0;
    _walkLoop = 0;
    // Last, so that a kind can replace the defaults set above.
    ResetKind();
}

float TweenObject::EasedProgress(double localTime) const
{
    if (_duration <= 0.0)
        return 1.0f;
    return Easing::Evaluate(_ease, float(localTime / _duration));
}

void TweenObject::Call(const std::function<void()>& callback, const char* name)
{
    if (callback)
        CallGuarded([&callback] { callback(); }, name);
}

void TweenObject::Call(const std::function<void(int)>& callback, int argument, const char* name)
{
    if (callback)
        CallGuarded([&callback, argument] { callback(argument); }, name);
}

template <class Invoke>
void TweenObject::CallGuarded(const Invoke& invoke, const char* name)
{
    if (!TargetAlive())
        return;
    // A count, not a flag, because a callback may move its own tween and so run another one.
    // Exceptions are caught below so that the count comes down again; otherwise SetCallback would
    // go on refusing.
    ++_callbackDepth;
    try {
        invoke();
    } catch (...) {
        Engine::LogCurrentException("Tween: " + std::string(name) + " callback");
    }
    --_callbackDepth;
}

bool TweenObject::KillForGoneTarget()
{
    TweenLog::Verbose("a tween's linked object is gone; the tween is killed");
    Library::KillTree(*this);
    return false;
}

void TweenObject::FailTarget(const char* what)
{
    Engine::LogCurrentException("Tween: " + std::string(what) + " (the tween is killed)");
    Library::KillTree(*this);
}

void TweenObject::WalkLoops(double fromElapsed, double toElapsed, bool fresh, RenderMode mode, uint64_t epoch)
{
    if (_duration <= 0.0) {
        // No time to walk: the end of the last loop shows (all increments added).
        _walkLoop = _loopType == LoopType::Incremental ? std::max(_loops - 1, 0) : 0;
        Walk(0.0, 0.0, fresh, mode);
        return;
    }
    const double duration = _duration;
    const int64_t fromLoop = LoopAt(fromElapsed);
    const int64_t toLoop = LoopAt(toElapsed);
    // At the very end the local time is the loop's length itself, not a rounding of it.
    const double full = FullDuration();
    auto local = [&](double elapsed, int64_t loop) {
        return elapsed >= full ? duration : std::clamp(elapsed - double(loop) * duration, 0.0, duration);
    };
    const double from = local(fromElapsed, fromLoop);
    const double to = local(toElapsed, toLoop);
    if (fromLoop == toLoop) {
        WalkInLoop(fromLoop, from, to, fresh, mode);
        return;
    }
    // A move from 1.5 s to 5 s over loops of 2 s becomes three legs: 1.5 to 2 in loop 0, 0 to 2 in
    // loop 1, and 0 to 1 in loop 2.
    WalkInLoop(fromLoop, from, duration, fresh, mode);
    int64_t loop = fromLoop + 1;
    // From loop 0 to loop 100, loop is 1 and skip is 99 - 64 = 35. Rounded up to 36, it resumes at
    // loop 37, odd like loop 1.
    int64_t skip = (toLoop - loop) - MaxLoopsWalkedPerRender;
    if (skip > 0)
        loop += skip + (skip & 1); // an even number, so the yoyo direction stays right
    for (; loop <= toLoop; ++loop) {
        if (Interrupted(epoch))
            return;
        // Restart loops jump back to the start; incremental ones go on from where they are.
        if (_loopType == LoopType::Restart)
            Rewind();
        // A yoyo leg is not fresh: it turns round at the point the leg before it has just reached,
        // which must not be passed over twice.
        WalkInLoop(loop, 0.0, loop == toLoop ? to : duration, _loopType != LoopType::Yoyo, mode);
    }
}

void TweenObject::WalkInLoop(int64_t loop, double from, double to, bool fresh, RenderMode mode)
{
    _walkLoop = loop;
    // In loop 1 of 2 s, local 0.5 to 1.5 is shown as 1.5 to 0.5.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) {
        Walk(_duration - from, _duration - to, fresh, mode);
        return;
    }
    Walk(from, to, fresh, mode);
}

int64_t TweenObject::LoopsPassed(double elapsed) const
{
    double loops = std::floor(elapsed / _duration);
    // The quotient may round across a boundary; the products decide, as NoteLoop measures loops.
    if (loops * _duration > elapsed)
        loops -= 1.0;
    else if ((loops + 1.0) * _duration <= elapsed)
        loops += 1.0;
    // Clamped before the cast, since converting a double beyond the int64_t range is undefined.
    return int64_t(std::clamp(loops, 0.0, MaxLoopCount));
}

int64_t TweenObject::LoopAt(double elapsed) const
{
    const int64_t loop = LoopsPassed(elapsed);
    // The end belongs to the last loop: three loops of 2 s at 6 s have 3 loops passed, but the
    // index stays 2.
    return _loops > 0 ? std::min<int64_t>(loop, _loops - 1) : loop;
}

int64_t TweenObject::CompletedLoopsAt(double elapsed) const
{
    if (_loops > 0 && elapsed >= FullDuration())
        return _loops;
    // Only an endless tween of zero length gets here; it counts as one loop played.
    if (_duration <= 0.0)
        return 1;
    return LoopsPassed(elapsed);
}

void TweenObject::NoteLoop(double elapsed)
{
    if (_duration <= 0.0) {
        _loopEnd = 0.0;
        return;
    }
    // At 5 s with loops of 2 s this notes index 2 and the range 4 to 6.
    _loopIndex = LoopAt(elapsed);
    _loopStart = double(_loopIndex) * _duration;
    _loopEnd = std::min(double(_loopIndex + 1) * _duration, FullDuration());
}

} // namespace Tween
