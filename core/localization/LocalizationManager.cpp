#include "core/localization/LocalizationManager.h"

#include "platform/engine/Engine.h"

namespace QEV {

namespace {

Languages::Language& Current()
{
    static Languages::Language language = Languages::English;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::RegisterResetHandler(&LocalizationManager::Reset);
    }
    return language;
}

} // namespace

Languages::Language LocalizationManager::GetLanguage() { return Current(); }

void LocalizationManager::SetLanguage(Languages::Language language) { Current() = language; }

void LocalizationManager::Reset() { Current() = Languages::English; }

} // namespace QEV

Languages::Language Languages::GetLanguage() { return QEV::LocalizationManager::GetLanguage(); }
