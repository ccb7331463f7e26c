/*
 * Reads the editor's JSON settings text once, on first request, and keeps the parsed record for
 * later callers. An atomic flag lets callers skip the lock after that first load. A load that
 * finds nothing also counts as done, so it is not tried again until ResetForTests.
 */
#include "core/services/EditorQEVSettings.h"

#include "core/logging/QEVDebugExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Resources.h"

#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

namespace QEV {

namespace {

std::optional<EditorQEVSettingsData> record;
std::mutex loadLock;
// Set (release) once `record` is final; read (acquire) without the lock.
std::atomic<bool> loaded { false };

EditorQEVSettingsData Parse(const std::string& text)
{
    nlohmann::json json = nlohmann::json::parse(text);
    EditorQEVSettingsData data;
    // A missing key keeps the struct's default. A value of the wrong type throws, and since
    // `record` is assigned only after Parse returns, one bad value drops the whole record.
    data.local_bundle_redirect = json.value("local_bundle_redirect", data.local_bundle_redirect);
    data.bundle_build_folder = json.value("bundle_build_folder", data.bundle_build_folder);
    data.sound_folder_names = json.value("sound_folder_names", data.sound_folder_names);
    data.allow_asset_bundles_in_editor = json.value("allow_asset_bundles_in_editor", data.allow_asset_bundles_in_editor);
    return data;
}

void Load()
{
    if (!Engine::Application::IsEditor())
        return;
    std::optional<std::string> text = Engine::Resources::LoadText("EditorQEVSettings");
    if (!text)
        return;
    try {
        record = Parse(*text);
    } catch (...) {
        Utility::QEVDebugExtensions::Error(Utility::QEVDebug::Game,
            "EditorQEVSettings: the record is damaged, ignoring it: " + Engine::CurrentExceptionText());
    }
}

} // namespace

const std::optional<EditorQEVSettingsData>& EditorQEVSettings::settings()
{
    if (loaded.load(std::memory_order_acquire))
        return record;
    std::lock_guard lock(loadLock);
    // Checked again under the lock, as another thread may have finished loading while this one
    // waited.
    if (!loaded.load(std::memory_order_relaxed)) {
        Load();
        loaded.store(true, std::memory_order_release);
    }
    return record;
}

void EditorQEVSettings::ResetForTests()
{
    std::lock_guard lock(loadLock);
    record.reset();
    loaded.store(false, std::memory_order_release);
}

} // namespace QEV
