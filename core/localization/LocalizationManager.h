#pragma once
// LocalizationManager: the current language of the texts and voice clips. For now it only keeps
// the language (English until set); text tables and sound storages come with the localisation.
#include "core/localization/Language.h"

namespace QEV {

class LocalizationManager {
public:
    LocalizationManager() = delete;

    static Languages::Language GetLanguage();
    static void SetLanguage(Languages::Language language);

    // Back to English (Engine::Reset calls it).
    static void Reset();
};

} // namespace QEV
