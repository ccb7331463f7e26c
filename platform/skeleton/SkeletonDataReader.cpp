/*
 * Turns JSON text into a SkeletonData in two stages. The shape of the whole document is checked
 * first, and a fault there gives null; then each list is read entry by entry, and a bad entry
 * costs only itself. The list and bound readers rely on that first check and do not repeat it.
 */
#include "platform/skeleton/SkeletonDataReader.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Skeleton {
namespace {

    using Json = nlohmann::json;

    void Skip(const std::string& name, const std::string& what, const char* why)
    {
        Engine::Log::Warning("Skeleton: " + what + " of \"" + name + "\" is left out (" + why + ")");
    }

    bool Contains(const std::vector<std::string>& names, const std::string& name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // A list of unique, non-empty names; the rest is skipped with a warning.
    std::vector<std::string> ReadNames(const std::string& name, const Json& list, const std::string& what)
    {
        std::vector<std::string> names;
        // Names are compared with those already kept, so the first of a pair stays: "A", "", "A",
        // 3 gives just "A" and warnings for entries 1, 2 and 3.
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            if (!entry.is_string() || entry.get<std::string>().empty() || Contains(names, entry.get<std::string>()))
                Skip(name, what + " " + std::to_string(i), "a new, non-empty name is needed");
            else
                names.push_back(entry.get<std::string>());
        }
        return names;
    }

    std::vector<Animation> ReadClips(const std::string& name, const Json& list)
    {
        std::vector<Animation> clips;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            // The order matters: operator[] on a const object needs the key to exist, so
            // contains() has to come before each lookup.
            const bool fits = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                && entry.contains("duration") && entry["duration"].is_number();
            const std::string clipName = fits ? entry["name"].get<std::string>() : std::string();
            const double duration = fits ? entry["duration"].get<double>() : -1.0;
            const bool repeated = std::any_of(clips.begin(), clips.end(), [&](const Animation& clip) { return clip.name == clipName; });
            // Durations above 1e6 seconds are left out too. A repeated name is compared with kept
            // clips only, so a valid clip may still follow a rejected one of the same name.
            if (!fits || clipName.empty() || repeated || !std::isfinite(duration) || duration < 0.0 || duration > 1e6)
                Skip(name, "clip " + std::to_string(i), "a new name and a duration of 0 or more are needed");
            else
                clips.push_back({ clipName, static_cast<float>(duration) });
        }
        return clips;
    }

    std::vector<Slot> ReadSlots(const std::string& name, const Json& list)
    {
        std::vector<Slot> slots;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            // Both attachment keys may be absent, but one of the wrong type rejects the whole
            // slot, unlike a bad name inside the list, which ReadNames skips alone.
            const bool fits = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                && !entry["name"].get<std::string>().empty()
                && (!entry.contains("attachments") || entry["attachments"].is_array())
                && (!entry.contains("attachment") || entry["attachment"].is_string());
            const std::string slotName = fits ? entry["name"].get<std::string>() : std::string();
            const bool repeated = std::any_of(slots.begin(), slots.end(), [&](const Slot& slot) { return slot.name == slotName; });
            if (!fits || repeated) {
                Skip(name, "slot " + std::to_string(i), "a new name, an attachment list and a text attachment are needed");
                continue;
            }
            Slot slot { slotName, {}, {} };
            if (entry.contains("attachments"))
                slot.attachments = ReadNames(name, entry["attachments"], "slot \"" + slotName + "\" attachment");
            if (entry.contains("attachment")) {
                std::string first = entry["attachment"].get<std::string>();
                // Checked against the list as filtered by ReadNames. With "Open" and "Closed"
                // listed, a first attachment of "Half" is dropped with a warning, and the slot is
                // kept showing nothing at first.
                if (first.empty() || Contains(slot.attachments, first))
                    slot.setupAttachment = std::move(first);
                else
                    Skip(name, "the first attachment \"" + first + "\" of slot \"" + slotName + "\"", "not in its list");
            }
            slots.push_back(std::move(slot));
        }
        return slots;
    }

    bool IsListOrAbsent(const Json& document, const char* key)
    {
        return !document.contains(key) || document[key].is_array();
    }

    bool IsBoundOrAbsent(const Json& document, const char* key)
    {
        if (!document.contains(key))
            return true;
        const Json& value = document[key];
        // The type test comes first because get<double>() throws on a value such as a string.
        return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0;
    }

    float Bound(const Json& document, const char* key)
    {
        // Callers must have passed the key through IsBoundOrAbsent, since the value is converted
        // here without a check.
        return document.contains(key) ? static_cast<float>(document[key].get<double>()) : 0.0f;
    }

} // namespace

SkeletonDataPtr ReadSkeletonData(const std::string& name, std::string_view text)
{
    // The false turns exceptions off: malformed text gives a discarded value, which the next test
    // catches.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !IsListOrAbsent(document, "clips")
        || !IsListOrAbsent(document, "skins") || !IsListOrAbsent(document, "slots")
        || !IsBoundOrAbsent(document, "width") || !IsBoundOrAbsent(document, "height")) {
        Engine::Log::Error("Skeleton: the skeleton data \"" + name
            + "\" is damaged (a JSON object with \"clips\", \"skins\" and \"slots\" arrays and bounds of 0 or more is expected)");
        return nullptr;
    }
    // A named local, because the lambda returns a reference to it for absent keys and the readers
    // use that reference until the return is done.
    const Json empty = Json::array();
    auto list = [&](const char* key) -> const Json& { return document.contains(key) ? document[key] : empty; };
    // The order in which these arguments are evaluated is not fixed by the language, so warnings
    // about clips, skins and slots may come in any order.
    return std::make_shared<SkeletonData>(name, ReadClips(name, list("clips")), ReadNames(name, list("skins"), "skin"),
        ReadSlots(name, list("slots")), Bound(document, "width"), Bound(document, "height"));
}

} // namespace Skeleton
