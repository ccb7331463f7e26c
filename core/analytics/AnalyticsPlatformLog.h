#pragma once
// The analytics back end over the engine's own analytics service: every event the dispatcher
// hands it becomes a custom event of that service ("LogScreen" with the parameter "screen").
namespace QEV::AnalyticsLog {

class AnalyticsPlatformLog {
public:
    AnalyticsPlatformLog() = delete;

    // Start-up hook of the before-scene wave (gated): on iOS limits user tracking and switches
    // device statistics off; subscribes the back end exactly once.
    static void Subscrbe();
};

} // namespace QEV::AnalyticsLog
