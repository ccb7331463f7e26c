/*
 * Keeps the sound maps and the loaded language that LocalizationManager reads. Clips are stored
 * and looked up under lower-case names, so both sides must go through LowerClipName. A derived
 * class fills the maps and then calls SetReadyLanguage, which requests the text table, saves the
 * choice if asked and tells the listeners.
 */
#include "core/localization/LocalizationStorage.h"

#include "core/localization/LocalizationManager.h"
#include "core/logging/QEVDebugExtensions.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace QEV::Localization {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

std::string LowerClipName(std::string_view name)
{
    std::string lower(name);
    // The unsigned char parameter matters: passing tolower a negative char is undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

Languages::Language LocalizationStorage::GetLoadedLang() const
{
    return loaded_lang == Languages::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::IsLanguageReady() const { return loaded_lang != Languages::None; }

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Engine::AudioClipPtr& clip) const
{
    auto found = language_sounds.find(LowerClipName(name));
    if (found == language_sounds.end())
        return false;
    clip = found->second;
    return true;
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Engine::AudioClipPtr& clip) const
{
    if (nonlanguage_sounds.empty()) {
        clip = nullptr;
        return true;
    }
    auto found = nonlanguage_sounds.find(LowerClipName(name));
    if (found == nonlanguage_sounds.end())
        return false;
    clip = found->second;
    return true;
}

void LocalizationStorage::AddSound(const Engine::AudioClipPtr& clip, SoundMap& dictionary)
{
    if (!clip)
        return;
    // The first clip under a name stays: with "Tap" stored, "tap" has the same key and is
    // reported, not added.
    if (!dictionary.try_emplace(LowerClipName(clip->name()), clip).second) {
        QEVDebugExtensions::Exception(QEVDebug::Localization, "",
            std::invalid_argument("Can't add sound [" + clip->name() + "]"));
    }
}

void LocalizationStorage::AddSound(const Engine::AudioClipPtr& clip, bool multilanguage)
{
    AddSound(clip, multilanguage ? language_sounds : nonlanguage_sounds);
}

void LocalizationStorage::SetReadyLanguage(Languages::Language lang, bool save)
{
    // Set before the event, so a listener that asks GetLanguage gets the new language. For None
    // nothing is requested, saved or announced.
    loaded_lang = lang;
    if (lang == Languages::None)
        return;
    LocalizationManager::InitLanguageText(lang);
    if (save)
        Languages::SaveSetting(lang);
    OnLanguageLoaded.Invoke(lang);
}

} // namespace QEV::Localization
