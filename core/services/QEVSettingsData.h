#pragma once
// The framework's settings record: first scene, transition timing, languages, audio groups,
// bundle storage, policy and store pages, debug switches. Authored with the game as the
// resource "ProjectSettings"; a record made in code carries the defaults below.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/localization/Language.h"
#include "core/localization/TextFormat.h"
#include "core/scenes/PathInfo.h"
#include "core/scenes/TransitionMethod.h"
#include "core/services/AudioGroupSettings.h"
#include "platform/engine/Input.h"

namespace QEV {

class QEVSettingsData {
public:
    // 1 when no custom version is set (all bits), the application's version number when it is 0,
    // otherwise the custom value.
    uint32_t global_assets_version() const;
    // The version folder of bundle paths: empty when no custom version is set, otherwise the
    // decimal text of global_assets_version().
    std::string global_assets_version_folder() const;

    // Overwrites the fields present in a JSON object; absent fields keep their values. Enums are
    // given by number or by value name, the key code by its name only. Throws std::runtime_error
    // naming the field when the record is not an object or a field has the wrong type or an
    // unknown value; the record is then unchanged. Answers the names of fields this record does
    // not have.
    std::vector<std::string> ApplyJson(const nlohmann::json& record);

    bool operator==(const QEVSettingsData&) const = default;

    std::string android_policy_url { "https://qev.example/privacy/android" };
    std::string ios_policy_url { "https://qev.example/privacy/ios" };
    std::string android_terms_url { "https://qev.example/terms/android" };
    std::string ios_terms_url { "https://qev.example/terms/ios" };
    std::string click_btn_sound { "Button - Click" };
    bool audio_controller_debug { false };
    Languages::Language audio_standard_lang { Languages::Russian };
    // Index = group id (AudioGroupSettings::FX, VOICE, MUSIC).
    std::vector<Audio::AudioGroupSettings> audio_groups {
        { "FX", false, false, 0.8f },
        { "VOICE", false, false, 1.0f },
        { "MUSIC", true, true, 0.3f },
    };
    bool scene_loader_debug { false };
    // Seconds.
    float transition_duration { 0.5f };
    std::string first_scene_name { "MainMenu" };
    std::string video_player_scene_name { "VideoPlayer" };
    std::string splash_video_path;
    SceneManagement::TransitionMethod transition_method { SceneManagement::TransitionMethod::Tween };
    std::vector<Languages::Language> available_languages { Languages::English, Languages::Russian };
    std::vector<Languages::Language> localized_local_storage;
    TextFormat locale_text_format { TextFormat::none };
    PathInfo localized_text_path { "LanguageText/Text", "" };
    bool asset_bundle_storage_enabled { false };
    std::string global_bundle_storage_path;
    // All bits set: no version folder.
    uint32_t custom_global_assets_version { PathInfo::without_version_folder };
    std::vector<PathInfo> asssetbundle_pathes;
    bool experimental_logic { false };
    bool portrait_orientation_only { false };
    bool static_awake_initialization { true };
    Engine::KeyCode resized_capture_hotkey { Engine::KeyCode::F12 };
    bool locking_capture_aspects { false };

    // Host of the iOS store's app pages: "https://<host>/us/app/id<store id>".
    std::string ios_store_host { "apps.qev.example" };
    // Host of the dynamic-link service; "{alias}" is replaced by the app's store id.
    std::string dynamic_link_host { "app{alias}.links.qev.example" };
    // The code that opens the developer menu.
    std::string hidden_menu_access_code { "7385" };
};

namespace Linker {

// The concrete record class placed in the resources.
class ProjectSettingsContainer : public QEVSettingsData {
};

} // namespace Linker

} // namespace QEV
