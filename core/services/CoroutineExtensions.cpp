/*
 * Forwards both shortcuts to CoroutineHandler, which owns the hosts.
 */
#include "core/services/CoroutineExtensions.h"

#include "core/services/CoroutineHandler.h"

#include <utility>

namespace QEV {

void CoroutineExtensions::Kill(const Engine::RoutineHandle& routine) { CoroutineHandler::Stop(routine); }

Engine::RoutineHandle CoroutineExtensions::OnComplete(
    const Engine::RoutineHandle& routine, Delegate<void()> callback, bool bindOnScene)
{
    // The routine's handle becomes the instruction waited on, and the final false makes the
    // callback run once rather than repeat.
    return CoroutineHandler::Start(Engine::Yield(routine), std::move(callback), bindOnScene, false);
}

} // namespace QEV
