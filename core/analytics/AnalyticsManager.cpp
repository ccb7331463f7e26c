/*
 * Brings the different ways of logging down to one call with a name and optional fields, which
 * checks the name and runs the subscribed handlers. Handler lists are never changed in place: a
 * change swaps in a new copy, and a dispatch walks the copy it loaded. Adding or removing a
 * handler also hooks the scene change, and from then on a new active scene passes through the
 * screen hooks and is logged by the same path as other events.
 */
#include "core/analytics/AnalyticsManager.h"

#include "core/CoreReset.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <vector>

namespace QEV {

namespace {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

// A loaded list is constant and kept alive by its shared pointer. A handler may therefore add or
// remove handlers while it is being called: the running loop is unaffected and the next Load sees
// the change.
template <class Handler>
class HandlerList {
public:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Load() const { return _list.load(std::memory_order_acquire); }

    // Replaces the whole list through a compare-and-swap loop, so that any thread may change it.
    template <class Change>
    void Update(Change change)
    {
        // When another thread swaps its list in first, the exchange fails and puts that newer list
        // into current, and the change is applied again to a fresh copy. The change can thus run
        // several times and must touch nothing but the list it is given.
        std::shared_ptr<const List> current = _list.load(std::memory_order_acquire);
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List {});
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (_list.compare_exchange_weak(current, replacement, std::memory_order_acq_rel))
                return;
        }
    }

    // Null stands for the empty list, so whoever calls Load has to test the pointer first.
    void Clear() { _list.store(nullptr, std::memory_order_release); }

private:
    std::atomic<std::shared_ptr<const List>> _list;
};

struct State {
    HandlerList<AnalyticsManager::EventHandler> logEvent;
    HandlerList<AnalyticsManager::ScreenViewHandler> screenView;
    std::atomic<bool> sceneHooked { false };
};

State& TheState()
{
    // Built on first use, so handlers can be added during static initialisation of other files.
    static State state;
    RegisterCoreResetHandler(); // once per process
    return state;
}

// Call it only inside a catch block, where there is a current exception to log.
void LogChannelException(std::string_view context)
{
    Utils::LogCurrentException(QEVDebugExtensions::GetTag(QEVDebug::Analytics) + std::string(context));
}

// Digits with at most one '.' become a float (with the '.') or an integer (without); anything
// else, and a number that does not fit, stays text.
AnalyticsValue TypeValue(std::string_view text)
{
    if (text.empty())
        return std::string();
    size_t dots = 0;
    // "12" becomes the integer 12 and "1.5" a float. "-3" stays text, because a sign is not a
    // digit, and so does "3000000000", which does not fit int32_t. A lone "." passes this loop,
    // but from_chars rejects it and it stays text as well.
    for (char c : text) {
        if (c == '.') {
            if (++dots > 1)
                return std::string(text);
        } else if (c < '0' || c > '9') {
            return std::string(text);
        }
    }
    const char* end = text.data() + text.size();
    if (dots == 1) {
        float number = 0.0f;
        auto result = std::from_chars(text.data(), end, number);
        if (result.ec == std::errc() && result.ptr == end)
            return number;
        return std::string(text);
    }
    int32_t number = 0;
    auto result = std::from_chars(text.data(), end, number);
    if (result.ec == std::errc() && result.ptr == end)
        return number;
    return std::string(text);
}

// "a;;b;" gives "a" and "b". The parts are views into the given text and must not outlive it.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

void AnalyticsManager::Log(const std::string& event_name, const AnalyticsFields* fields)
{
    // The size is in bytes, so a name with multi-byte characters reaches the limit of 40 sooner.
    if (event_name.empty() || event_name.size() > event_name_limit) {
        QEVDebugExtensions::Error(QEVDebug::Analytics, "Invalid parameter name: Param names can be 1..40 characters long!");
        return;
    }
    // Forbidden characters in the name and the keys are looked for in the editor only; on a device
    // just the length is checked. The event is printed before the check, so a rejected one still
    // shows up in the log.
    if (Utils::isEditor()) {
        if (QEVDebugExtensions::IsEnabled(QEVDebug::Analytics))
            QEVDebugExtensions::Log(QEVDebug::Analytics, event_name + " " + ConvertFieldsToString(fields));
        if (!validateParam(event_name))
            return;
        if (fields) {
            for (const auto& [key, value] : *fields) {
                if (!validateParam(key))
                    return;
            }
        }
    }
    if (!Engine::Application::IsMobile())
        return;
    std::shared_ptr<const HandlerList<EventHandler>::List> handlers = TheState().logEvent.Load();
    if (!handlers || handlers->empty())
        return;
    try {
        for (const EventHandler& handler : *handlers) {
            // A handler that is no longer alive is skipped here but stays in the list until it is
            // removed.
            if (handler.IsAlive())
                handler(event_name, fields);
        }
    } catch (...) {
        LogChannelException("Log Event");
    }
}

void AnalyticsManager::Log(const std::string& event_name, std::string_view value)
{
    if (value.empty()) {
        Log(event_name, static_cast<const AnalyticsFields*>(nullptr));
        return;
    }
    AnalyticsFields fields;
    // The value stays text even when it looks like a number: "5" is stored as "5" here, while
    // LogEvent would make it the integer 5.
    fields.Set(default_field_name, std::string(value));
    Log(event_name, &fields);
}

void AnalyticsManager::Log(const std::string& event_name, std::string field_name, AnalyticsValue value)
{
    AnalyticsFields fields;
    fields.Set(std::move(field_name), std::move(value));
    Log(event_name, &fields);
}

void AnalyticsManager::LogEvent(const std::string& event_name, std::string_view message)
{
    if (message.empty()) {
        Log(event_name, static_cast<const AnalyticsFields*>(nullptr));
        return;
    }
    AnalyticsFields fields = ConvertStringToFieldss(message);
    Log(event_name, &fields);
}

void AnalyticsManager::LogStartApplication()
{
    Log(EnumNames::ToString(AnalyticsEvents::StartApplication), static_cast<const AnalyticsFields*>(nullptr));
}

// "level:3;time: 2.5 ;done" gives level = 3, time = 2.5 and message = "done". Only the value of a
// pair is trimmed, not its key, and pieces after the second are ignored.
AnalyticsFields AnalyticsManager::ConvertStringToFieldss(std::string_view message)
{
    AnalyticsFields fields;
    for (std::string_view part : SplitDroppingEmpty(message, field_separator)) {
        std::vector<std::string_view> pieces = SplitDroppingEmpty(part, value_separator);
        // A part made of separators alone, such as ":", leaves no pieces.
        if (pieces.empty())
            continue;
        if (pieces.size() == 1) {
            fields.Set(default_field_name, TypeValue(pieces[0]));
            continue;
        }
        // A key given twice keeps the later value.
        fields.Set(std::string(pieces[0]), TypeValue(TrimBlanks(pieces[1])));
    }
    return fields;
}

// Nothing is escaped and types are not marked, so the text does not always read back the same: a
// float 2.0 is written as "2" and would return as an integer.
std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields* fields)
{
    std::string text;
    if (!fields)
        return text;
    bool first = true;
    for (const auto& [key, value] : *fields) {
        if (!first)
            text += field_separator;
        first = false;
        text += key;
        text += value_separator;
        text += AnalyticsFields::ToText(value);
    }
    return text;
}

bool AnalyticsManager::validateParam(std::string_view param)
{
    // An empty name passes here; Log tests the length of the event name itself.
    if (param.find_first_of(" :.") == std::string_view::npos)
        return true;
    QEVDebugExtensions::Error(QEVDebug::Analytics,
        "Invalid parameter name: Param names may only contain alphanumeric characters and underscores '_', and must start with an alphabetic character.\nName: "
            + std::string(param));
    return false;
}

void AnalyticsManager::AddLogEventHandler(EventHandler handler)
{
    EnsureSceneHook();
    // The handler is copied, not moved, because Update may run the lambda more than once.
    TheState().logEvent.Update([&](auto& list) { list.push_back(handler); });
}

void AnalyticsManager::RemoveLogEventHandler(const EventHandler& handler)
{
    EnsureSceneHook();
    TheState().logEvent.Update([&](auto& list) {
        auto found = std::find(list.begin(), list.end(), handler);
        if (found != list.end())
            list.erase(found);
    });
}

void AnalyticsManager::AddScreenViewHandler(ScreenViewHandler handler)
{
    EnsureSceneHook();
    TheState().screenView.Update([&](auto& list) { list.push_back(handler); });
}

void AnalyticsManager::RemoveScreenViewHandler(const ScreenViewHandler& handler)
{
    EnsureSceneHook();
    TheState().screenView.Update([&](auto& list) {
        auto found = std::find(list.begin(), list.end(), handler);
        if (found != list.end())
            list.erase(found);
    });
}

void AnalyticsManager::Reset()
{
    State& state = TheState();
    state.logEvent.Clear();
    state.screenView.Clear();
    // Lets the next handler change hook the scene event again.
    state.sceneHooked = false;
    game_mode = 0;
}

void AnalyticsManager::EnsureSceneHook()
{
    // The first use happens at start-up on the main thread (a back end's start-up hook).
    State& state = TheState();
    // exchange returns the old value, so of several threads arriving together only one adds the
    // hook.
    if (state.sceneHooked.exchange(true))
        return;
    Engine::SceneManager::ActiveSceneChanged().Add(&AnalyticsManager::OnActiveSceneChanged);
}

void AnalyticsManager::OnActiveSceneChanged(Engine::Scene*, Engine::Scene* next)
{
    std::string name = next ? next->name() : std::string();
    if (name == "None")
        return;
    if (game_mode > 0)
        name += "_" + std::to_string(game_mode);
    // The hooks share one name, so each sees what the earlier ones made of it. If one throws, the
    // rest are skipped, but the event below is still logged with the name as it then stands.
    if (auto hooks = TheState().screenView.Load()) {
        try {
            for (const ScreenViewHandler& hook : *hooks) {
                if (hook.IsAlive())
                    hook(name, next);
            }
        } catch (...) {
            LogChannelException("OnScreenViewLog");
        }
    }
    // Without this test an empty name would still be sent, as a LogScreen event without fields.
    if (name.empty())
        return;
    Log(AnalyticsEvents::LogScreen, name);
}

} // namespace QEV
