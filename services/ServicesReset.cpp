/*
 * Hands the engine a reset handler that clears the services' static state, the ads manager first.
 */
#include "services/ServicesReset.h"

#include "platform/engine/Engine.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RevenueLevelAnalytics.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteConfigAdapters.h"

#include <mutex>

namespace QEV {

void RegisterServicesResetHandler()
{
    // Also reached from Initialized() in the ads manager, so repeated calls must not add the
    // handler twice.
    static std::once_flag registered;
    std::call_once(registered, [] { Engine::RegisterResetHandler(&ResetServicesState); });
}

void ResetServicesState()
{
    AdsManager::Reset();
    ADS::RevenueLevelAnalytics::Reset();
    Services::RemoteConfig::Reset();
    Services::RemoteConfigAdapters::Clear();
}

} // namespace QEV
