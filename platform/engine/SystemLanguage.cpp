/*
 * Keeps one language value, Unknown at first, that is read and written through Current(), whose
 * first use also registers Device::Reset as a reset handler.
 */
#include "platform/engine/SystemLanguage.h"

#include "platform/engine/Engine.h"

namespace Engine {

namespace {

SystemLanguage& Current()
{
    static SystemLanguage language = [] {
        RegisterResetHandler(&Device::Reset);
        return SystemLanguage::Unknown;
    }();
    return language;
}

} // namespace

SystemLanguage Device::systemLanguage() { return Current(); }

void Device::SetSystemLanguage(SystemLanguage language) { Current() = language; }

void Device::Reset() { Current() = SystemLanguage::Unknown; }

} // namespace Engine
