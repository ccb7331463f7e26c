#pragma once
// The handler of the platform analytics back end, separate so that tests can call it directly.
#include "core/analytics/AnalyticsFields.h"

#include <string>

namespace QEV::AnalyticsLog {

// Sends the event to the engine's analytics service: by name alone without fields; "LogScreen"
// as "screen" = the "message" field; otherwise every field, numbers of other kinds as text. Any
// failure is reported on the Analytics channel and not passed on.
void AnalyticsPlatformLogSend(const std::string& event_name, const AnalyticsFields* fields);

} // namespace QEV::AnalyticsLog
