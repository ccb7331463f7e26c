/*
 * Ties event numbers to the names they are sent under. The enumeration and the table after it are
 * separate lists, so a new event needs an entry in both.
 */
#pragma once
// The named analytics events; an event logged by value is sent under the value's name.
#include <cstdint>

#include "core/utility/EnumNames.h"

namespace QEV {

// The numbers have gaps (4 is followed by 7, then 10), so a value cannot serve as an index into
// the table.
enum class AnalyticsEvents : int32_t {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};

} // namespace QEV

template <>
struct QEV::EnumValues<QEV::AnalyticsEvents> {
    static constexpr EnumEntry<AnalyticsEvents> values[] {
        { AnalyticsEvents::StartApplication, "StartApplication" },
        { AnalyticsEvents::CloseApplication, "CloseApplication" },
        { AnalyticsEvents::LogScreen, "LogScreen" },
        { AnalyticsEvents::Promo, "Promo" },
        { AnalyticsEvents::VersionApplication, "VersionApplication" },
        { AnalyticsEvents::Custom, "Custom" },
        { AnalyticsEvents::LevelComplete, "LevelComplete" },
        { AnalyticsEvents::DownloadFromServer, "DownloadFromServer" },
        { AnalyticsEvents::Notification, "Notification" },
    };
};
