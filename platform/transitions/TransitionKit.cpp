/*
 * Times screen transitions against unscaled time and keeps the history of started effects in one
 * process-wide state. StartTransition appends a copy and sets the end time, and Running compares
 * that end with the clock. The first start also hooks the state to the engine's reset.
 */
#include "platform/transitions/TransitionKit.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

#include <mutex>

namespace Transitions {

namespace {

struct KitState {
    std::vector<TransitionEffect> started;
    double runningUntil { 0.0 };
};

KitState& State()
{
    static KitState state;
    return state;
}

void OnEngineReset()
{
    State() = KitState {};
}

void RegisterResetOnce()
{
    static std::once_flag registered;
    std::call_once(registered, [] { Engine::RegisterResetHandler(&OnEngineReset); });
}

} // namespace

const char* EffectKindName(EffectKind kind)
{
    switch (kind) {
    case EffectKind::Fade: return "Fade";
    case EffectKind::VerticalSlices: return "VerticalSlices";
    case EffectKind::TriangleSlices: return "TriangleSlices";
    case EffectKind::Blur: return "Blur";
    case EffectKind::Squares: return "Squares";
    case EffectKind::Ripples: return "Ripples";
    case EffectKind::FishEye: return "FishEye";
    case EffectKind::Doorway: return "Doorway";
    case EffectKind::Wind: return "Wind";
    case EffectKind::CurvedWind: return "CurvedWind";
    }
    return "Unknown";
}

void TransitionKit::StartTransition(const TransitionEffect& effect)
{
    RegisterResetOnce();
    KitState& state = State();
    state.started.push_back(effect);
    // A new start replaces the end time even while another effect runs: started at 10.0 with
    // duration 0.5, it runs until 10.5.
    state.runningUntil = Engine::Time::unscaledTime() + effect.duration;
}

const TransitionEffect* TransitionKit::Running()
{
    const KitState& state = State();
    // The end is exclusive, so an effect of duration 0 is not seen as running.
    if (state.started.empty() || Engine::Time::unscaledTime() >= state.runningUntil)
        return nullptr;
    // The pointer leads into the vector; a later start may move its storage.
    return &state.started.back();
}

const std::vector<TransitionEffect>& TransitionKit::Started()
{
    return State().started;
}

} // namespace Transitions
