/*
 * Translates dispatcher events into custom events of the analytics service and subscribes that
 * translation at start-up. The sending function catches its own exceptions, so a failure here does
 * not keep the dispatcher from calling the handlers after it.
 */
#include "core/analytics/AnalyticsPlatformLog.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/AnalyticsPlatformLogBackEnd.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/AwakeStatic.h"
#include "core/utility/Utils.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/engine/Application.h"

#include <stdexcept>

namespace QEV::AnalyticsLog {

void AnalyticsPlatformLogSend(const std::string& event_name, const AnalyticsFields* fields)
{
    try {
        if (!fields || fields->Empty()) {
            Analytics::AnalyticsService::CustomEvent(event_name);
            return;
        }
        Analytics::Parameters parameters;
        // AnalyticsManager stores the screen name under its default field name; other fields of
        // this event are not sent. If that field is missing, the throw ends in the catch below:
        // the event is reported and not sent.
        if (event_name == "LogScreen") {
            const AnalyticsValue* message = fields->Find(AnalyticsManager::default_field_name);
            if (!message)
                throw std::out_of_range("the field \"message\" is missing");
            parameters.emplace_back("screen", AnalyticsFields::ToText(*message));
        } else {
            // Text, int32_t and float keep their type; a double is what remains for the last
            // branch.
            for (const auto& [key, value] : *fields) {
                if (const auto* text = std::get_if<std::string>(&value))
                    parameters.emplace_back(key, *text);
                else if (const auto* integer = std::get_if<int32_t>(&value))
                    parameters.emplace_back(key, *integer);
                else if (const auto* single = std::get_if<float>(&value))
                    parameters.emplace_back(key, *single);
                else
                    parameters.emplace_back(key, AnalyticsFields::ToText(value));
            }
        }
        Analytics::AnalyticsService::CustomEvent(event_name, std::move(parameters));
    } catch (...) {
        Utils::LogCurrentException(
            Utility::QEVDebugExtensions::GetTag(Utility::QEVDebug::Analytics) + "Platform analytics service");
    }
}

void AnalyticsPlatformLog::Subscrbe()
{
    AwakeStatic::Done<AnalyticsPlatformLog>();
    // Done before subscribing, so that this back end forwards no event until the limits are set.
    if (Engine::Application::Platform() == Engine::RuntimePlatform::IOS) {
        Analytics::AnalyticsService::SetLimitUserTracking(true);
        Analytics::AnalyticsService::SetDeviceStatsEnabled(false);
    }
    AnalyticsManager::EventHandler handler(&AnalyticsPlatformLogSend);
    // The list accepts duplicates, so without this removal a second call would make every event go
    // out twice.
    AnalyticsManager::RemoveLogEventHandler(handler);
    AnalyticsManager::AddLogEventHandler(handler);
}

} // namespace QEV::AnalyticsLog
