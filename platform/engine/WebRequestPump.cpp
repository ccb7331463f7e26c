#include "platform/engine/WebRequestPump.h"

#include "platform/engine/Engine.h"
#include "platform/engine/WebRequest.h"

#include <vector>

namespace Engine {

namespace {

struct PumpState {
    WebRequestPump pump;
    std::vector<std::shared_ptr<WebRequest>> running; // null slots: done, removed after a walk
    bool hooked { false };
};

// Never destroyed: requests may still be referenced while the process ends.
PumpState& State()
{
    static auto* state = new PumpState;
    return *state;
}

} // namespace

void WebRequestPump::EnsureHooked()
{
    PumpState& state = State();
    if (state.hooked)
        return;
    state.hooked = true;
    RegisterResetHandler(&WebRequestPump::OnEngineReset);
    RegisterAnimator(&state.pump);
}

void WebRequestPump::Track(std::shared_ptr<WebRequest> request)
{
    EnsureHooked();
    State().running.push_back(std::move(request));
}

size_t WebRequestPump::RunningCount()
{
    size_t count = 0;
    for (const auto& request : State().running) {
        if (request && !request->isDone())
            ++count;
    }
    return count;
}

void WebRequestPump::Advance()
{
    auto& running = State().running;
    size_t count = running.size();
    bool finished = false;
    for (size_t i = 0; i < count; ++i) {
        // A copy: a callback may send requests (the list grows) or drop its last reference.
        std::shared_ptr<WebRequest> request = running[i];
        if (request && request->Update()) {
            running[i].reset();
            finished = true;
        }
    }
    if (finished)
        std::erase(running, nullptr);
}

void WebRequestPump::OnEngineReset()
{
    PumpState& state = State();
    std::vector<std::shared_ptr<WebRequest>> running;
    running.swap(state.running);
    for (const auto& request : running) {
        if (request)
            request->Abort();
    }
    WebRequest::SetCertificateAuthorityFile({});
    RegisterAnimator(&state.pump); // the frame loop forgot its animators
}

} // namespace Engine
