/*
 * Turns a delay in seconds into a wait object and hands it, with the callback, to
 * CoroutineHandler, which runs the pair as a routine. The entry points differ in clock, repetition
 * and argument checks. Invoke alone can bypass the routine and use the next-frame queue.
 */
#include "core/services/DelayedCallHandler.h"

#include "core/services/CoroutineHandler.h"
#include "core/services/NextFrameCall.h"
#include "platform/engine/Time.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace QEV {

Engine::RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float seconds, bool undestroyable)
{
    return CoroutineHandler::Start(MakeWait(seconds, true), std::move(callback), !undestroyable, false);
}

Engine::RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float seconds, bool undestroyable)
{
    return CoroutineHandler::Start(MakeWait(seconds, false), std::move(callback), !undestroyable, false);
}

void DelayedCallHandler::StopDelayedCall(const Engine::RoutineHandle& handle) { CoroutineHandler::Stop(handle); }

Engine::RoutineHandle DelayedCallHandler::Invoke(
    const Engine::EngineObject* owner, Action callback, float time, bool realtime, bool undestroyable)
{
    (void)owner;
    if (callback.IsNull())
        throw std::invalid_argument("Value cannot be null. (Parameter 'callback')");
    // With a scaled frame time of 0.02, a time of 0.01 is queued while 0.02 starts a routine. At
    // time scale 0 the frame time is 0, so a time of 0 starts a routine too. A queued call has no
    // handle, so StopDelayedCall cannot cancel it, and undestroyable has no effect on it.
    if (time < Engine::Time::deltaTime()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(MakeWait(time, realtime), std::move(callback), !undestroyable, false);
}

Engine::RoutineHandle DelayedCallHandler::InvokeRepeating(
    const Engine::EngineObject* owner, Action callback, float repeat_rate, bool realtime, bool undestroyable)
{
    (void)owner;
    if (callback.IsNull())
        throw std::invalid_argument("Value cannot be null. (Parameter 'callback')");
    // Written so that a rate that is not a number is refused too.
    if (!(repeat_rate > 0.0f))
        throw std::invalid_argument("cannot be zero (Parameter 'repeat_rate')");
    return CoroutineHandler::Start(MakeWait(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

Engine::Yield DelayedCallHandler::MakeWait(float seconds, bool realtime)
{
    if (realtime)
        return std::shared_ptr<Engine::CustomWait>(std::make_shared<CoroutineHandler::WaitRealtime>(seconds));
    return Engine::WaitForSeconds { seconds };
}

} // namespace QEV
