#pragma once
// SmallBannerAdLifecycle: the framework's default banner rules (a banner at the bottom centre of
// every scene but "InitScene"). The parameterless constructor takes over from the ads manager's
// current lifecycle; see BaseBannerLifecycle for the hand-over.
#include "services/ads/BaseBannerLifecycle.h"

namespace QEV::ADS::Core {

class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    // Takes over from AdsManager's current lifecycle.
    SmallBannerAdLifecycle();
    // Takes over from the given one; null for none.
    explicit SmallBannerAdLifecycle(BaseBannerLifecycle* previous)
        : BaseBannerLifecycle(previous)
    {
    }
};

} // namespace QEV::ADS::Core
