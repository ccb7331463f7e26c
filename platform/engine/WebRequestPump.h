#pragma once
// WebRequestPump: the web layer's step in the frame loop. It keeps every sent request alive until
// it is done and, in frame phase 7 (as an IFrameAnimator), brings each one up to date in send
// order; a request that completes there runs its callbacks then. Requests sent by those callbacks
// are first looked at in the next frame.
//
// It hooks itself into the engine with the first Track: an animator, and a reset handler that
// aborts every running request on Engine::Reset, forgets them, clears the web settings and
// registers the animator again. Internal to the web layer; main thread only.
#include "platform/engine/FrameAnimator.h"

#include <cstddef>
#include <memory>

namespace Engine {

class WebRequest;

class WebRequestPump final : public IFrameAnimator {
public:
    static void Track(std::shared_ptr<WebRequest> request);
    static size_t RunningCount();
    // Hooks the pump into the engine once (also for settings that Reset must clear).
    static void EnsureHooked();

    void Advance() override;

private:
    static void OnEngineReset();
};

} // namespace Engine
