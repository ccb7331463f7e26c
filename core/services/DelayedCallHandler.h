#pragma once
// DelayedCallHandler: one-shot and repeating calls after a number of seconds, in real (unscaled)
// or scaled time. Each runs as a CoroutineHandler::Wait: with undestroyable false it is bound to
// the scene ("CoroutineOnScene") and dies with it; otherwise it runs on the service container until
// it has run or is stopped. A callback bound to an engine object is dropped once that object is
// destroyed. Main thread only.
#include "core/utility/Delegate.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Waits.h"

namespace QEV {

class DelayedCallHandler {
public:
    using Action = Delegate<void()>;

    DelayedCallHandler() = delete;

    // The callback after `seconds` of unscaled time (it runs also while the time scale is 0).
    static Engine::RoutineHandle DelayedCall(Action callback, float seconds, bool undestroyable);
    // The callback after `seconds` of scaled time (it waits while the time scale is 0).
    static Engine::RoutineHandle DelayedCallScaled(Action callback, float seconds, bool undestroyable);
    static void StopDelayedCall(const Engine::RoutineHandle& handle);

    // The callback after `time` seconds (unscaled when realtime). A time shorter than this frame's
    // scaled frame time queues the callback for the next frame instead and answers a null handle.
    // Throws std::invalid_argument for a null callback. The owner is not used.
    static Engine::RoutineHandle Invoke(const Engine::EngineObject* owner, Action callback, float time, bool realtime,
        bool undestroyable);
    // The callback every `repeat_rate` seconds until stopped. Throws std::invalid_argument for a
    // null callback or a rate of 0 or below. The owner is not used.
    static Engine::RoutineHandle InvokeRepeating(const Engine::EngineObject* owner, Action callback,
        float repeat_rate, bool realtime, bool undestroyable);

private:
    static Engine::Yield MakeWait(float seconds, bool realtime);
};

} // namespace QEV
