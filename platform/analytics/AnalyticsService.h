#pragma once
// The engine's own analytics service, as a recorder: custom events are kept in the order sent
// (name and parameters) for tests and tools to read; nothing leaves the process. Tests can make
// the service refuse events (it then throws, as the engine's service does when it is not ready).
// On iOS the application may limit user tracking and switch device statistics off. Engine::Reset
// forgets every event and setting. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Analytics {

// A parameter value: text, a 32-bit integer or a 32-bit float.
using ParameterValue = std::variant<std::string, int32_t, float>;
// Parameters in the order given; a key stands once.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

struct RecordedEvent {
    std::string name;
    // Null when the event was sent by name alone.
    std::optional<Parameters> parameters;

    // The parameter of that key, or null.
    const ParameterValue* Find(std::string_view key) const;
};

class AnalyticsService {
public:
    AnalyticsService() = delete;

    // ---- What the application calls -----------------------------------------------------------
    // Throws std::runtime_error with the refusal text while the service refuses events.
    static void CustomEvent(std::string name);
    static void CustomEvent(std::string name, Parameters parameters);
    static void SetLimitUserTracking(bool limit);
    static void SetDeviceStatsEnabled(bool enabled);

    // ---- What tests read and script -----------------------------------------------------------
    static const std::vector<RecordedEvent>& Events();
    static void ClearEvents();
    static bool LimitUserTracking();
    static bool DeviceStatsEnabled();
    // A non-empty text makes every later event throw with it; empty accepts events again.
    static void SetRefusal(std::string message);
    // Forgets events, settings and refusal (Engine::Reset calls it).
    static void Reset();
};

} // namespace Analytics
