#include "services/ServicesRegistration.h"

#include "core/services/StartupHooks.h"
#include "services/ServicesReset.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SmallBannerLifecycle.h"

namespace QEV {

void RegisterServices()
{
    RegisterServicesResetHandler();
    // The game's lifecycle first, so that even a manager built at once (in the editor) shows the
    // banner under the game's rules.
    StartupHooks::Register(StartupWave::AfterScene, "SmallBannerLifecycle::StaticAwake", &ADS::SmallBannerLifecycle::StaticAwake);
    StartupHooks::Register(StartupWave::AfterScene, "AdsManager::AwakeManager", &AdsManager::AwakeManager);
}

} // namespace QEV
