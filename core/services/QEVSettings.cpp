#include "core/services/QEVSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/services/AwakeStatic.h"
#include "core/services/EditorQEVSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace QEV {

Linker::ProjectSettingsContainer& QEVSettings::container()
{
    static Linker::ProjectSettingsContainer record;
    return record;
}

void QEVSettings::Init()
{
    Linker::ProjectSettingsContainer record;
    if (auto text = Engine::Resources::LoadText("ProjectSettings")) {
        try {
            auto unknown = record.ApplyJson(nlohmann::json::parse(*text));
            for (const auto& field : unknown)
                Engine::Log::Warning("QEVSettings: ProjectSettings has an unknown field \"" + field + "\"");
        } catch (const std::exception& e) {
            // ApplyJson leaves the record at its defaults when it throws.
            Engine::Log::Error(std::string("QEVSettings: ProjectSettings is damaged, using defaults: ") + e.what());
        }
    }
    container() = std::move(record);
    loaded = true;
    AwakeStatic::enabled = container().static_awake_initialization;
}

QEVSettingsData& QEVSettings::settings()
{
    if (!loaded)
        Init();
    return container();
}

bool QEVSettings::AllowedAssetBundles()
{
    if (Engine::Application::IsEditor()) {
        const auto& editor = EditorQEVSettings::settings();
        return editor && editor->allow_asset_bundles_in_editor;
    }
    return settings().asset_bundle_storage_enabled;
}

void QEVSettings::ResetForTests()
{
    container() = Linker::ProjectSettingsContainer();
    loaded = false;
    isUnlockedProgress = false;
    AwakeStatic::enabled = true;
    EditorQEVSettings::ResetForTests();
}

} // namespace QEV
