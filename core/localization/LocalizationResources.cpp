/*
 * Fills the storage's sound maps from clip folders. The language-free map is loaded at
 * construction; the other is rebuilt by InitLanguageSounds, which ends by handing over to
 * SetReadyLanguage in the base class.
 */
#include "core/localization/LocalizationResources.h"

#include "core/logging/QEVDebugExtensions.h"
#include "platform/audio/AudioClips.h"

namespace QEV::Localization {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

LocalizationResources::LocalizationResources()
{
    for (const Engine::AudioClipPtr& clip : LoadClips(nonlanguage_path))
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
        // save is false, so a rejected request leaves the saved choice alone; if no language is
        // loaded yet, nothing is announced.
        SetReadyLanguage(loaded_lang, false);
        return;
    }
    InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Languages::Language required_lang)
{
    // Must be emptied first: AddSound keeps the clip already stored under a name, so the old
    // language's clips would block the new ones.
    language_sounds.clear();
    std::string name = EnumNames::ToString(required_lang);
    std::vector<Engine::AudioClipPtr> clips = LoadClips(std::string(multilanguage_path) + name + "/");
    QEVDebugExtensions::Log(QEVDebug::Localization, "Initialization resources for " + name);
    for (const Engine::AudioClipPtr& clip : clips)
        AddSound(clip, language_sounds);
    // Comes last so that listeners to the change already find the new sounds.
    SetReadyLanguage(required_lang, true);
}

std::vector<Engine::AudioClipPtr> LocalizationResources::LoadClips(std::string_view folder)
{
    return Engine::AudioClips::LoadAll(folder);
}

} // namespace QEV::Localization
