#include "core/services/EditorQEVSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

namespace QEV {

namespace {

std::optional<EditorQEVSettingsData> record;
bool loaded = false;

EditorQEVSettingsData Parse(const std::string& text)
{
    nlohmann::json json = nlohmann::json::parse(text);
    EditorQEVSettingsData data;
    data.local_bundle_redirect = json.value("local_bundle_redirect", data.local_bundle_redirect);
    data.bundle_build_folder = json.value("bundle_build_folder", data.bundle_build_folder);
    data.sound_folder_names = json.value("sound_folder_names", data.sound_folder_names);
    data.allow_asset_bundles_in_editor = json.value("allow_asset_bundles_in_editor", data.allow_asset_bundles_in_editor);
    return data;
}

} // namespace

const std::optional<EditorQEVSettingsData>& EditorQEVSettings::settings()
{
    if (loaded)
        return record;
    loaded = true;
    if (!Engine::Application::IsEditor())
        return record;
    std::optional<std::string> text = Engine::Resources::LoadText("EditorQEVSettings");
    if (!text)
        return record;
    try {
        record = Parse(*text);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("EditorQEVSettings: the record is damaged, ignoring it: ") + e.what());
    }
    return record;
}

void EditorQEVSettings::ResetForTests()
{
    record.reset();
    loaded = false;
}

} // namespace QEV
