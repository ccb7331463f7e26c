#pragma once
// RoutineScheduler: runs started routines for their hosts. Main thread only.
//
// - Start runs the routine's first step at once, inside Start. A routine that ends in that step
//   has ended when Start returns (its handle reads not running).
// - The frame loop calls ResumeFrame in frame phase 6 and ResumeEndOfFrame in phase 9. A wait
//   handed back in a frame is over at the earliest in the next frame's ResumeFrame, except
//   WaitForEndOfFrame, which resumes in this frame's ResumeEndOfFrame, and WaitForPhysicsStep,
//   which resumes in ResumePhysicsStep (after each physics step of phase 3). A pass resumes routines in
//   the order they were started and never resumes one twice, nor one started during the pass.
// - A routine is owned by its host (an engine object id, or null for "no host"). It ends when its
//   body ends, when it is stopped, or when its host no longer resolves (dropped at the next
//   pass). A scene object, its transform or a component as host: the engine stops its routines
//   when the object becomes inactive in the hierarchy or is destroyed, and Start refuses such a
//   host while it is inactive or dying.
// - An exception thrown by a step (or by a CustomWait's KeepWaiting) is logged through
//   Log::Exception and ends that routine; the others go on.
// - Stop, StopAllFor and Reset may be called from inside any routine, also the one running: a
//   routine stopped while its step runs ends when the step returns.
// - A pass in which every routine only waits allocates nothing.
#include "platform/engine/ObjectId.h"
#include "platform/engine/Waits.h"

#include <cstddef>
#include <memory>

namespace Engine {

class Routine;

class RoutineScheduler {
public:
    // Starting. A null routine, a host id that is not null and does not resolve, or a scene object
    // or component host that is inactive in the hierarchy or dying, is refused with an error log
    // and answers a null handle.
    static RoutineHandle Start(ObjectId host, Routine routine);
    static RoutineHandle Start(ObjectId host, std::shared_ptr<IRoutine> routine);

    // Stopping. A null or finished handle is ignored. Stop with a routine stops the running
    // routine started with it (the outermost routine, as passed to Start).
    static void Stop(const RoutineHandle& handle);
    static void Stop(const std::shared_ptr<IRoutine>& routine);
    static void StopAllFor(ObjectId host);

    // Frame phases, called by the frame loop (tests call them directly after Time::Advance).
    static void ResumeFrame();      // phase 6
    static void ResumeEndOfFrame(); // phase 9
    static void ResumePhysicsStep(); // phase 3, after each physics step

    // Drops every routine without running it further (tests).
    static void Reset();
    // Routines started and not yet ended (one whose host is gone counts until the next pass).
    static size_t RunningCount();
    static size_t RunningCountFor(ObjectId host);
};

} // namespace Engine
