#pragma once
// CoroutineExtensions: shortcuts on running routines. Kill stops one; OnComplete calls a callback
// once a routine has ended (on the next frame when it has ended already). Main thread only.
#include "core/utility/Delegate.h"
#include "platform/engine/Waits.h"

namespace QEV {

class CoroutineExtensions {
public:
    CoroutineExtensions() = delete;

    // CoroutineHandler::Stop.
    static void Kill(const Engine::RoutineHandle& routine);
    // Starts a Wait on the routine; answers the Wait's handle.
    static Engine::RoutineHandle OnComplete(const Engine::RoutineHandle& routine, Delegate<void()> callback,
        bool bindOnScene = false);
};

} // namespace QEV
