/*
 * Loads one settings record from a text resource on first use and hands out a reference to it
 * afterwards. settings() checks the loaded flag without a lock and falls back to Init(), which
 * takes loadLock, fills the record through ReadRecord() and raises the flag last. A record that
 * cannot be parsed is logged and replaced by the defaults.
 */
#include "core/services/QEVSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/CoreReset.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/AwakeStatic.h"
#include "core/services/EditorQEVSettings.h"
#include "core/services/QEVSettingsHiddenMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Resources.h"

namespace QEV {

namespace {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

constexpr const char* ResourceName = "ProjectSettings";
constexpr const char* DamagedPrefix = "QEVSettings: ProjectSettings is damaged, using defaults: ";

// Resources answer null for a folder, a device or a file they cannot read, as for a missing
// one. Something at one of the resource's file names (the extensions Resources::LoadText tries)
// is a record that cannot be read, not a missing one.
std::optional<std::string> UnreadableRecordFile()
{
    for (const char* extension : { ".json", ".xml", ".csv", ".txt" }) {
        std::filesystem::path file = std::filesystem::path(Engine::Resources::Root()) / (std::string(ResourceName) + extension);
        // The status is taken without following links, so a link to nowhere counts as something
        // present. The error_code overload reports a failure through its result instead of
        // throwing.
        std::error_code error;
        std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
        if (status.type() != std::filesystem::file_type::not_found && status.type() != std::filesystem::file_type::none)
            return file.filename().string();
    }
    return std::nullopt;
}

} // namespace

Linker::ProjectSettingsContainer& QEVSettings::container()
{
    static Linker::ProjectSettingsContainer record;
    return record;
}

Linker::ProjectSettingsContainer QEVSettings::ReadRecord()
{
    Linker::ProjectSettingsContainer record;
    std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        if (std::optional<std::string> file = UnreadableRecordFile())
            QEVDebugExtensions::Error(QEVDebug::Game, DamagedPrefix + *file + " is not a readable file");
        return record;
    }
    try {
        auto unknown = record.ApplyJson(nlohmann::json::parse(*text));
        // Unknown fields are only warned about; the fields that were recognised stay applied.
        for (const auto& field : unknown)
            QEVDebugExtensions::Warning(QEVDebug::Game, "QEVSettings: ProjectSettings has an unknown field \"" + field + "\"");
    } catch (...) {
        // ApplyJson leaves the record at its defaults when it throws.
        QEVDebugExtensions::Error(QEVDebug::Game, DamagedPrefix + Engine::CurrentExceptionText());
    }
    return record;
}

void QEVSettings::Init()
{
    RegisterCoreResetHandler();
    std::lock_guard lock(loadLock);
    // Looked at again under the lock: another thread may have finished loading while this one
    // waited. Relaxed is enough here because the mutex already orders the two.
    if (loaded.load(std::memory_order_relaxed))
        return;
    container() = ReadRecord();
    AwakeStatic::enabled = container().static_awake_initialization;
    // The release store comes last, so a thread that reads true with acquire in settings() also
    // sees the filled record and the start-up switch.
    loaded.store(true, std::memory_order_release);
}

QEVSettingsData& QEVSettings::settings()
{
    if (!loaded.load(std::memory_order_acquire))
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

void QEVSettings::AddUnlockProgressToHiddenMenu(Engine::RectTransform* row)
{
    QEVSettingsHiddenMenu::AddUnlockProgressToHiddenMenu(row);
}

void QEVSettings::ResetForTests()
{
    std::lock_guard lock(loadLock);
    // Assigned in place, so references handed out by settings() stay valid but show the defaults
    // until the next load.
    container() = Linker::ProjectSettingsContainer();
    loaded.store(false, std::memory_order_release);
    isUnlockedProgress = false;
    AwakeStatic::enabled = true;
    EditorQEVSettings::ResetForTests();
}

} // namespace QEV
