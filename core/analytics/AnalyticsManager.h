#pragma once
// AnalyticsManager: the analytics dispatcher. Any code logs an event by name (or by an
// enumeration value, named by the value's name) with optional fields; the dispatcher checks the
// name and, on Android and iOS, hands the event to every subscribed back end in subscription
// order. A back end that throws is reported ("Log Event") and the back ends after it miss that
// event. It also logs one "LogScreen" event per change of the active scene, hooked on first use.
//
// Fields may be missing (null), which back ends tell apart from an empty set. The back-end and
// screen-hook lists may be changed from any thread (an atomic swap of the whole list); Log runs
// the back ends on the calling thread. Lives for the process (Engine::Reset forgets the lists).
#include "core/analytics/AnalyticsEvents.h"
#include "core/analytics/AnalyticsFields.h"
#include "core/utility/Delegate.h"
#include "core/utility/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Scene;
}

namespace QEV {

class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr size_t event_name_limit = 40;
    static constexpr const char* default_field_name = "message";
    static constexpr const char* debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    // A back end: (event name, fields or null).
    using EventHandler = Delegate<void(const std::string&, const AnalyticsFields*)>;
    // Called before each screen event with the name, which it may change or empty.
    using ScreenViewHandler = Delegate<void(std::string&, Engine::Scene*)>;

    // ---- Logging ------------------------------------------------------------------------------
    // The one entry every other form ends in. Null fields: an event without fields.
    static void Log(const std::string& event_name, const AnalyticsFields* fields);
    // One field "message" = value; no fields when the value is empty.
    static void Log(const std::string& event_name, std::string_view value);
    // One field of the given name.
    static void Log(const std::string& event_name, std::string field_name, AnalyticsValue value);
    // Fields parsed from a "key:value;key:value" text; no fields when it is empty.
    static void LogEvent(const std::string& event_name, std::string_view message);
    static void LogStartApplication();

    template <class E>
        requires std::is_enum_v<E>
    static void Log(E event_name, std::string_view value)
    {
        Log(EnumNames::ToString(event_name), value);
    }
    template <class E>
        requires std::is_enum_v<E>
    static void Log(E event_name, std::string field_name, AnalyticsValue value)
    {
        Log(EnumNames::ToString(event_name), std::move(field_name), std::move(value));
    }
    template <class E>
        requires std::is_enum_v<E>
    static void LogEvent(E event_name, std::string_view message)
    {
        LogEvent(EnumNames::ToString(event_name), message);
    }

    // ---- Fields as text -----------------------------------------------------------------------
    static AnalyticsFields ConvertStringToFieldss(std::string_view message);
    // "key:value" pairs joined by ';' in field order; empty for null fields.
    static std::string ConvertFieldsToString(const AnalyticsFields* fields);
    // False, with the error on the Analytics channel, for a name with a blank, ':' or '.'.
    static bool validateParam(std::string_view param);

    // ---- Back ends and screen hooks (any thread) ----------------------------------------------
    // Duplicates are allowed; removal takes the first equal handler.
    static void AddLogEventHandler(EventHandler handler);
    static void RemoveLogEventHandler(const EventHandler& handler);
    static void AddScreenViewHandler(ScreenViewHandler handler);
    static void RemoveScreenViewHandler(const ScreenViewHandler& handler);

    // Appended to screen names when above 0 ("Map_2").
    static inline int32_t game_mode { 0 };

    // Forgets the lists and the scene hook (Engine::Reset calls it).
    static void Reset();

private:
    static void EnsureSceneHook();
    static void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* next);
};

} // namespace QEV
