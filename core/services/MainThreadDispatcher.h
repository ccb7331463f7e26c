#pragma once
// MainThreadDispatcher: another name for the next-frame queue, for code that thinks of it as a
// dispatcher to the main thread. It is never made as a component (its constructor is protected);
// it only forwards to NextFrameCall::Add, so it has the same any-thread contract.
#include "core/services/NextFrameCall.h"

namespace QEV {

class MainThreadDispatcher : public NextFrameCall {
public:
    // Runs the action on the main thread in the next frame (NextFrameCall::Add).
    static void Enqueue(Action action);

protected:
    MainThreadDispatcher() = default;
};

} // namespace QEV
