#include "services/ads/SmallBannerAdLifecycle.h"

#include "services/ads/AdsManager.h"

namespace QEV::ADS::Core {

// Reading the manager's lifecycle first makes the default one when none exists yet.
SmallBannerAdLifecycle::SmallBannerAdLifecycle()
    : BaseBannerLifecycle(AdsManager::bannerLifecycle())
{
}

} // namespace QEV::ADS::Core
