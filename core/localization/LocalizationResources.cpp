#include "core/localization/LocalizationResources.h"

#include "core/logging/QEVDebugExtensions.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <filesystem>

namespace QEV::Localization {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

// One clip per regular file of the resource folder, in name order.
std::vector<SoundClipPtr> FilesAsClips(std::string_view folder)
{
    namespace fs = std::filesystem;
    std::vector<SoundClipPtr> clips;
    std::error_code error;
    fs::path path = fs::path(Engine::Resources::Root()) / fs::path(folder);
    for (const auto& entry : fs::directory_iterator(path, error)) {
        if (entry.is_regular_file(error))
            clips.push_back(std::make_shared<SoundClip>(SoundClip { entry.path().stem().string(), nullptr }));
    }
    std::sort(clips.begin(), clips.end(), [](const SoundClipPtr& a, const SoundClipPtr& b) { return a->name < b->name; });
    return clips;
}

ClipFolderLoader& Loader()
{
    static ClipFolderLoader loader;
    return loader;
}

} // namespace

LocalizationResources::LocalizationResources()
{
    for (const SoundClipPtr& clip : LoadClips(nonlanguage_path))
        AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Languages::Language required_lang)
{
    if (required_lang == loaded_lang)
        return;
    if (!Languages::IsAvailable(required_lang)) {
        QEVDebugExtensions::Error(QEVDebug::Localization,
            "Language are not available for project " + EnumNames::ToString(required_lang));
        SetReadyLanguage(loaded_lang, false);
        return;
    }
    InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Languages::Language required_lang)
{
    language_sounds.clear();
    std::string name = EnumNames::ToString(required_lang);
    std::vector<SoundClipPtr> clips = LoadClips(std::string(multilanguage_path) + name + "/");
    QEVDebugExtensions::Log(QEVDebug::Localization, "Initialization resources for " + name);
    for (const SoundClipPtr& clip : clips)
        AddSound(clip, language_sounds);
    SetReadyLanguage(required_lang, true);
}

void LocalizationResources::SetClipFolderLoader(ClipFolderLoader loader) { Loader() = std::move(loader); }

std::vector<SoundClipPtr> LocalizationResources::LoadClips(std::string_view folder)
{
    return Loader() ? Loader()(folder) : FilesAsClips(folder);
}

} // namespace QEV::Localization
