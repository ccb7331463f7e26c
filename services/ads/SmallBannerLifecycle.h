#pragma once
// SmallBannerLifecycle: the game's banner rules. No banner in "CleanBus", "RateMeScene" and
// "Map" (nor, as for every lifecycle, in "InitScene"); bottom left in "MainMenu"; bottom centre
// everywhere else. Installed by its start-up hook, before the ads manager builds its banner view.
#include "services/ads/AdsCodes.h"
#include "services/ads/SmallBannerAdLifecycle.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace QEV::ADS {

class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
public:
    // Takes over from AdsManager's current lifecycle.
    SmallBannerLifecycle() = default;

    // The start-up hook (after-scene wave, gated): installs one SmallBannerLifecycle.
    static void StaticAwake();

    std::set<std::string, std::less<>> not_allowed_scenes { "CleanBus", "RateMeScene", "Map" };
    std::map<std::string, BannerPosition, std::less<>> position_override_scenes { { "MainMenu", BannerPosition::BottomLeft } };

    bool IsVisibleOnScene(std::string_view scene_name) override;
    BannerPosition GetPositionOnScene(std::string_view scene_name) override;
};

} // namespace QEV::ADS
