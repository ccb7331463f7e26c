/*
 * Keeps the ads state in one process-wide record and drives it from a frame animator. Setters,
 * manager registration and posting first hook the record into the engine, so a reset can undo what
 * they change. Each frame steps the managers' shown ads, then delivers the queued events. Managers
 * are held by shared pointers here until the engine resets.
 */
#include "platform/ads/AdsSdk.h"

#include "platform/ads/AdsSettings.h"
#include "platform/ads/MediationManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/FrameAnimator.h"
#include "platform/engine/Time.h"

#include <utility>
#include <vector>

namespace Ads {

namespace {

class AdsPump final : public Engine::IFrameAnimator {
public:
    void Advance() override;
};

struct SdkState {
    AdsPump pump;
    // Stays true across engine resets, because the reset handler registers the animator again
    // itself.
    bool hooked { false };
    AdsBehaviour behaviour { AdsBehaviour::Fill };
    double fullscreenSpan { AdsSdk::DefaultFullscreenSpan };
    BuildSettings settings;
    BuildFailure buildFailure { BuildFailure::None };
    std::string buildFailureMessage;
    std::string network { "TestNetwork" };
    std::string creativeId { "test-creative" };
    double revenuePerImpression { 0.01 };
    double lifetimeRevenue { 0.0 };
    int depth { 0 };
    std::vector<std::shared_ptr<MediationManager>> managers;
    std::vector<std::function<void()>> queue;
    std::vector<std::function<void()>> delivering; // reused, so a frame allocates nothing
};

// Never destroyed: managers may still be referenced while the process ends.
SdkState& State()
{
    static auto* state = new SdkState;
    return *state;
}

// Restores the same defaults as the SdkState initialisers; change a default in both places, or the
// state after a reset will differ from a fresh start.
void OnEngineReset()
{
    SdkState& state = State();
    state.managers.clear();
    state.queue.clear();
    state.delivering.clear();
    state.behaviour = AdsBehaviour::Fill;
    state.fullscreenSpan = AdsSdk::DefaultFullscreenSpan;
    state.settings = {};
    state.buildFailure = BuildFailure::None;
    state.buildFailureMessage.clear();
    state.network = "TestNetwork";
    state.creativeId = "test-creative";
    state.revenuePerImpression = 0.01;
    state.lifetimeRevenue = 0.0;
    state.depth = 0;
    AdsSettings::Reset();
    Engine::RegisterAnimator(&state.pump); // the frame loop forgot its animators
}

} // namespace

void AdsSdk::EnsureHooked()
{
    SdkState& state = State();
    if (state.hooked)
        return;
    // Guards against a second registration, as many entry points call this.
    state.hooked = true;
    Engine::RegisterResetHandler(&OnEngineReset);
    Engine::RegisterAnimator(&state.pump);
}

namespace {

void AdsPump::Advance()
{
    SdkState& state = State();
    // One time is read for all managers, so ads due in the same frame are judged against the same
    // clock.
    const double now = Engine::Time::unscaledTime();
    // By index: a manager's step only posts events, it never adds managers.
    for (size_t i = 0; i < state.managers.size(); ++i)
        state.managers[i]->AdvanceShownAd(now);
    // Tested after the managers' step, so events they post go out in this same frame.
    if (state.queue.empty())
        return;
    // The delivering list is empty here, so the swap leaves an empty queue and the two buffers
    // trade places each frame.
    state.delivering.swap(state.queue); // what handlers post now waits for the next frame
    for (auto& delivery : state.delivering) {
        // Caught per delivery, so one throwing handler does not cost the later events their turn.
        try {
            delivery();
        } catch (...) {
            Engine::LogCurrentException("Ads");
        }
    }
    // Destroys the delivered functions and what they captured, while keeping the buffer for reuse.
    state.delivering.clear();
}

} // namespace

AdsBehaviour AdsSdk::Behaviour() { return State().behaviour; }

void AdsSdk::SetBehaviour(AdsBehaviour behaviour)
{
    EnsureHooked();
    State().behaviour = behaviour;
}

double AdsSdk::FullscreenSpan() { return State().fullscreenSpan; }

void AdsSdk::SetFullscreenSpan(double seconds)
{
    EnsureHooked();
    // A negative span becomes 0.
    State().fullscreenSpan = seconds < 0.0 ? 0.0 : seconds;
}

// Returns the live record, so edits apply directly; a reset assigns defaults into the same object
// and the reference stays valid.
BuildSettings& AdsSdk::Settings()
{
    EnsureHooked();
    return State().settings;
}

void AdsSdk::ScriptBuildFailure(BuildFailure failure, std::string message)
{
    EnsureHooked();
    State().buildFailure = failure;
    State().buildFailureMessage = std::move(message);
}

BuildFailure AdsSdk::ScriptedBuildFailure() { return State().buildFailure; }
const std::string& AdsSdk::ScriptedBuildFailureMessage() { return State().buildFailureMessage; }

// Affects later impressions; revenue already added to the lifetime total is not recalculated.
void AdsSdk::SetImpressionSource(std::string network, std::string creativeId, double revenuePerImpression)
{
    EnsureHooked();
    SdkState& state = State();
    state.network = std::move(network);
    state.creativeId = std::move(creativeId);
    state.revenuePerImpression = revenuePerImpression;
}

// Counts before building the record, so it includes itself: with the default 0.01 per impression,
// the second call returns depth 2 and lifetime revenue 0.02. Each call advances the totals, so
// call it once per impression.
ImpressionData AdsSdk::NextImpression(AdKind kind)
{
    SdkState& state = State();
    ++state.depth;
    state.lifetimeRevenue += state.revenuePerImpression;
    return ImpressionData { kind, state.network, state.creativeId, state.lifetimeRevenue, state.depth };
}

size_t AdsSdk::ManagerCount() { return State().managers.size(); }

std::shared_ptr<MediationManager> AdsSdk::ManagerAt(size_t index)
{
    auto& managers = State().managers;
    return index < managers.size() ? managers[index] : nullptr;
}

void AdsSdk::AddManager(std::shared_ptr<MediationManager> manager)
{
    EnsureHooked();
    State().managers.push_back(std::move(manager));
}

void AdsSdk::Post(std::function<void()> delivery)
{
    EnsureHooked();
    State().queue.push_back(std::move(delivery));
}

// Events already swapped out for delivery are not counted, so a handler sees just what is waiting
// for the next frame.
size_t AdsSdk::PendingEventCount() { return State().queue.size(); }

} // namespace Ads
