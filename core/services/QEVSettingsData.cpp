/*
 * Turns a JSON object into typed settings and derives the asset version from them. ApplyJson
 * matches each JSON field by name against the members, and the member's type picks the Read
 * overload that checks and converts the value; the readers for lists and objects call the readers
 * of their parts with a longer field path. The first bad value throws through Damaged(). Since
 * everything is written to a copy that replaces the record only at the end, a failure changes
 * nothing.
 */
#include "core/services/QEVSettingsData.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/services/ConstSettings.h"
#include "core/utility/EnumNames.h"
#include "platform/engine/TextCompare.h"

namespace QEV {

namespace {

using nlohmann::json;

// Being noreturn, it ends the calling reader, so the lines after a failed check may rely on that
// check.
[[noreturn]] void Damaged(const std::string& field, const std::string& problem)
{
    throw std::runtime_error("field \"" + field + "\" " + problem);
}

// Each reader checks the JSON type itself: the library would turn a bool into a number.
void Read(const json& value, const std::string& field, bool& out)
{
    if (!value.is_boolean())
        Damaged(field, "must be true or false");
    out = value.get<bool>();
}

void Read(const json& value, const std::string& field, std::string& out)
{
    if (!value.is_string())
        Damaged(field, "must be a text");
    out = value.get<std::string>();
}

void Read(const json& value, const std::string& field, float& out)
{
    if (!value.is_number())
        Damaged(field, "must be a number");
    double number = value.get<double>();
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is
    // refused too. A double such as 1e39 is finite but lies above the float maximum of about
    // 3.4e38, and is refused before the cast.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        Damaged(field, "is out of range");
    out = static_cast<float>(number);
}

void Read(const json& value, const std::string& field, uint32_t& out)
{
    // A negative number is an integer but never unsigned.
    bool fits = value.is_number_unsigned() && value.get<uint64_t>() <= std::numeric_limits<uint32_t>::max();
    // 4294967295 passes; 4294967296, -1 and 1.0 are refused, the last because JSON text with a
    // decimal point is parsed as a floating-point number.
    if (!fits)
        Damaged(field, "must be a whole number from 0 to 4294967295");
    out = static_cast<uint32_t>(value.get<uint64_t>());
}

// An enum given by its number or its value name (case ignored); only declared values pass.
template <DeclaredEnum Enum>
void Read(const json& value, const std::string& field, Enum& out)
{
    using Number = std::underlying_type_t<Enum>;
    if (value.is_number_integer()) {
        // The range is checked in the type the number was parsed as, before narrowing. With an
        // 8-bit unsigned enum, 256 would otherwise wrap to 0 and pass for a declared value 0.
        bool fits = value.is_number_unsigned()
            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<Number>::max())
            : value.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<Number>::min())
                && value.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<Number>::max());
        // A number out of range leaves a placeholder here that is never used, because the next
        // line tests fits first.
        auto candidate = static_cast<Enum>(fits ? static_cast<Number>(value.get<int64_t>()) : Number {});
        if (!fits || EnumNames::Name(candidate).empty())
            Damaged(field, "has no value " + value.dump());
        out = candidate;
        return;
    }
    if (value.is_string()) {
        auto name = value.get<std::string>();
        if (!EnumNames::TryParse(name, out))
            Damaged(field, "has no value \"" + name + "\"");
        return;
    }
    Damaged(field, "must be a value name or number");
}

// Key codes are read by name only: their numbers are not fixed.
void Read(const json& value, const std::string& field, Engine::KeyCode& out)
{
    if (!value.is_string())
        Damaged(field, "must be a key name");
    auto name = value.get<std::string>();
    auto key = Engine::ParseKeyCode(name);
    // An answer of None counts as a key only when the text is None's own name; with other text it
    // is treated as an unknown key.
    if (key == Engine::KeyCode::None && !Engine::EqualsIgnoringCase(name, Engine::KeyCodeName(Engine::KeyCode::None)))
        Damaged(field, "has no key \"" + name + "\"");
    out = key;
}

void RequireObject(const json& value, const std::string& field)
{
    if (!value.is_object())
        Damaged(field, "must be an object");
}

// Members absent from the object keep the values already in `out`.
void Read(const json& value, const std::string& field, PathInfo& out)
{
    // Members other than the two below are ignored without a report; only top-level fields are
    // collected as unknown.
    RequireObject(value, field);
    if (auto it = value.find("prefix"); it != value.end())
        Read(*it, field + ".prefix", out.prefix);
    if (auto it = value.find("postfix"); it != value.end())
        Read(*it, field + ".postfix", out.postfix);
}

void Read(const json& value, const std::string& field, Audio::AudioGroupSettings& out)
{
    RequireObject(value, field);
    if (auto it = value.find("name"); it != value.end())
        Read(*it, field + ".name", out.name);
    if (auto it = value.find("isMusicLike"); it != value.end())
        Read(*it, field + ".isMusicLike", out.isMusicLike);
    if (auto it = value.find("isSoloGroup"); it != value.end())
        Read(*it, field + ".isSoloGroup", out.isSoloGroup);
    if (auto it = value.find("volume_multiplier"); it != value.end())
        Read(*it, field + ".volume_multiplier", out.volume_multiplier);
}

// A list replaces the default list entirely. Entries start from a fresh value; an audio group
// without a name gets the default name of its index.
template <typename T>
void Read(const json& value, const std::string& field, std::vector<T>& out)
{
    if (!value.is_array())
        Damaged(field, "must be a list");
    // Built aside, so a bad entry leaves out as it was. An empty JSON list gives an empty list,
    // not the default one.
    std::vector<T> items;
    for (size_t i = 0; i < value.size(); ++i) {
        T item {};
        // Set before the entry is read, so that a name in the JSON replaces it.
        if constexpr (std::is_same_v<T, Audio::AudioGroupSettings>)
            item.name = Audio::AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i));
        // The index goes into the path: a bad prefix in the second entry is reported as field
        // asssetbundle_pathes[1].prefix.
        Read(value[i], field + "[" + std::to_string(i) + "]", item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

} // namespace

uint32_t QEVSettingsData::global_assets_version() const
{
    // The marker for no version folder is tested first, since it would otherwise be returned as a
    // version number. A custom value of 7 falls through both tests and is returned as 7.
    if (custom_global_assets_version == PathInfo::without_version_folder)
        return 1;
    if (custom_global_assets_version == 0)
        return ConstSettings::GetVersionNumber();
    return custom_global_assets_version;
}

std::string QEVSettingsData::global_assets_version_folder() const
{
    // Tested here again because global_assets_version() answers 1 for the marker, which would give
    // a folder named 1 instead of none.
    if (custom_global_assets_version == PathInfo::without_version_folder)
        return {};
    return std::to_string(global_assets_version());
}

std::vector<std::string> QEVSettingsData::ApplyJson(const json& record)
{
    if (!record.is_object())
        throw std::runtime_error("the record is not a JSON object");

    QEVSettingsData next = *this;
    std::vector<std::string> unknown;
    for (const auto& [field, value] : record.items()) {
        // Reads the value only when the name matches. The answer drives the || chain below, which
        // stops at the first match.
        auto take = [&](const char* name, auto& out) {
            if (field != name)
                return false;
            Read(value, field, out);
            return true;
        };
        // A new member needs its own take() here: without one its field is reported as unknown and
        // the member keeps its old value.
        bool known = take("android_policy_url", next.android_policy_url)
            || take("ios_policy_url", next.ios_policy_url)
            || take("android_terms_url", next.android_terms_url)
            || take("ios_terms_url", next.ios_terms_url)
            || take("click_btn_sound", next.click_btn_sound)
            || take("audio_controller_debug", next.audio_controller_debug)
            || take("audio_standard_lang", next.audio_standard_lang)
            || take("audio_groups", next.audio_groups)
            || take("scene_loader_debug", next.scene_loader_debug)
            || take("transition_duration", next.transition_duration)
            || take("first_scene_name", next.first_scene_name)
            || take("video_player_scene_name", next.video_player_scene_name)
            || take("splash_video_path", next.splash_video_path)
            || take("transition_method", next.transition_method)
            || take("available_languages", next.available_languages)
            || take("localized_local_storage", next.localized_local_storage)
            || take("locale_text_format", next.locale_text_format)
            || take("localized_text_path", next.localized_text_path)
            || take("asset_bundle_storage_enabled", next.asset_bundle_storage_enabled)
            || take("global_bundle_storage_path", next.global_bundle_storage_path)
            || take("custom_global_assets_version", next.custom_global_assets_version)
            || take("asssetbundle_pathes", next.asssetbundle_pathes)
            || take("experimental_logic", next.experimental_logic)
            || take("portrait_orientation_only", next.portrait_orientation_only)
            || take("static_awake_initialization", next.static_awake_initialization)
            || take("resized_capture_hotkey", next.resized_capture_hotkey)
            || take("locking_capture_aspects", next.locking_capture_aspects)
            || take("ios_store_host", next.ios_store_host)
            || take("dynamic_link_host", next.dynamic_link_host)
            || take("hidden_menu_access_code", next.hidden_menu_access_code);
        if (!known)
            unknown.push_back(field);
    }
    *this = std::move(next);
    return unknown;
}

} // namespace QEV
