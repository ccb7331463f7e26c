#pragma once
// What a routine step hands back (a Yield), the wait kinds it can be, the routine interface and
// the handle of a running routine. Routine.h (the coroutine type) and RoutineScheduler.h (which
// runs routines in frame phases 6 and 9) build on this. Main thread only.
#include "platform/engine/AsyncOperation.h"

#include <memory>
#include <variant>

namespace Engine {

class IRoutine;
class RoutineScheduler;
struct RoutineEntry; // the scheduler's record of one started routine (RoutineScheduler.cpp)

// ---- Wait kinds -------------------------------------------------------------------------------

// Resume on the next frame. A step that hands back nothing means the same.
using NextFrame = std::monostate;

// Resume once this many scaled seconds have passed since the wait was handed back; it does not
// advance while the time scale is 0. Handing the same wait back again starts counting anew.
struct WaitForSeconds {
    float seconds { 0.0f };
};

// Resume once this many unscaled (real) seconds have passed since the wait was handed back.
struct WaitForRealSeconds {
    float seconds { 0.0f };
};

// Resume in the end-of-frame phase (after GUI and post-render hooks) of the current frame.
struct WaitForEndOfFrame { };

// Resume right after the next physics step (frame phase 3, after its trigger contacts); one handed
// back during a physics step resumes after the following step, in the same frame if another is
// owed. No physics steps run while the time scale is 0, so the wait holds as long as it is 0.
struct WaitForPhysicsStep { };

// A wait of one's own: the scheduler asks KeepWaiting once per frame (frame phase 6, from the
// frame after it was handed back) and resumes the routine once it answers false. Reset is for
// owners that hand the same wait back again (the scheduler never calls it).
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
    virtual void Reset() { }
};

// ---- Handle of a running routine ---------------------------------------------------------------

// Names one started routine. Copyable; copies compare equal; a default handle is null. It reads
// false (and IsRunning false) once the routine has ended, was stopped or its host is gone. Keeping
// a handle does not keep the routine running or its body alive.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // True for a default handle (one that never named a routine).
    bool IsNull() const { return _entry == nullptr; }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a._entry == b._entry; }

private:
    friend class RoutineScheduler;
    friend struct RoutineEntry;
    explicit RoutineHandle(std::shared_ptr<RoutineEntry> entry)
        : _entry(std::move(entry))
    {
    }
    std::shared_ptr<RoutineEntry> _entry {};
};

// ---- What a step hands back ------------------------------------------------------------------

// A null shared pointer of any kind, and a null or finished handle, mean "next frame".
//  - RoutineHandle: wait until that (separately started) routine has ended;
//  - shared_ptr<IRoutine>: a nested routine, run as part of this one: its first step runs at
//    once, and the outer routine goes on when it ends;
//  - shared_ptr<CustomWait>: until KeepWaiting answers false;
//  - shared_ptr<AsyncOperation>: until isDone().
using Yield = std::variant<NextFrame, WaitForSeconds, WaitForRealSeconds, WaitForEndOfFrame, WaitForPhysicsStep,
    RoutineHandle, std::shared_ptr<IRoutine>, std::shared_ptr<CustomWait>, std::shared_ptr<AsyncOperation>>;

// ---- The routine interface ---------------------------------------------------------------------

// A resumable step function. MoveNext runs one step and answers false when the routine has ended
// (then Current is NextFrame); Current is what the last step handed back. Hand-written routines
// implement Reset (back to before the first step); a coroutine Routine cannot be reset and raises.
class IRoutine {
public:
    virtual ~IRoutine() = default;
    virtual bool MoveNext() = 0;
    virtual const Yield& Current() const = 0;
    virtual void Reset() = 0;
};

} // namespace Engine
