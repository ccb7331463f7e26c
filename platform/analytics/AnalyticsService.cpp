/*
 * Records analytics events in one process-wide State, made on first use. Both CustomEvent
 * overloads pass through Record, which either throws the refusal text or appends the event. The
 * settings are only stored for reading back and do not affect what is recorded.
 */
#include "platform/analytics/AnalyticsService.h"

#include "platform/engine/Engine.h"

#include <stdexcept>

namespace Analytics {

namespace {

struct State {
    std::vector<RecordedEvent> events;
    std::string refusal;
    bool limitUserTracking { false };
    bool deviceStatsEnabled { true };
};

State& TheState()
{
    static State state;
    // Kept outside State, because Reset replaces the whole State and would otherwise cause the
    // handler to be registered again.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::RegisterResetHandler(&AnalyticsService::Reset);
    }
    return state;
}

void Record(RecordedEvent event)
{
    State& state = TheState();
    // Checked before the append, so a refused event leaves nothing in Events.
    if (!state.refusal.empty())
        throw std::runtime_error(state.refusal);
    state.events.push_back(std::move(event));
}

} // namespace

const ParameterValue* RecordedEvent::Find(std::string_view key) const
{
    // Null means either an event sent by name alone or a missing key; an empty parameter list also
    // ends in null.
    if (!parameters)
        return nullptr;
    for (const auto& [name, value] : *parameters) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

void AnalyticsService::CustomEvent(std::string name) { Record({ std::move(name), std::nullopt }); }

void AnalyticsService::CustomEvent(std::string name, Parameters parameters)
{
    Record({ std::move(name), std::move(parameters) });
}

void AnalyticsService::SetLimitUserTracking(bool limit) { TheState().limitUserTracking = limit; }

void AnalyticsService::SetDeviceStatsEnabled(bool enabled) { TheState().deviceStatsEnabled = enabled; }

// This is the live list: a later event may move its elements and ClearEvents destroys them, so
// pointers from Find must not be kept across either.
const std::vector<RecordedEvent>& AnalyticsService::Events() { return TheState().events; }

void AnalyticsService::ClearEvents() { TheState().events.clear(); }

bool AnalyticsService::LimitUserTracking() { return TheState().limitUserTracking; }

bool AnalyticsService::DeviceStatsEnabled() { return TheState().deviceStatsEnabled; }

void AnalyticsService::SetRefusal(std::string message) { TheState().refusal = std::move(message); }

void AnalyticsService::Reset()
{
    State& state = TheState();
    state = State {};
}

} // namespace Analytics
