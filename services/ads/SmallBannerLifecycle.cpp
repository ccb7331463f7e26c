/*
 * Answers for each scene whether a banner shows and where, looking in this class's own tables
 * first and leaving scenes they don't list to the base rules.
 */
#include "services/ads/SmallBannerLifecycle.h"

#include "core/services/AwakeStatic.h"
#include "services/ads/AdsManager.h"

#include <memory>

namespace QEV::ADS {

void SmallBannerLifecycle::StaticAwake()
{
    AwakeStatic::Done<SmallBannerLifecycle>();
    AdsManager::SetBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(std::string_view scene_name)
{
    // A listed scene is refused before the base is asked, so the table can only add hidden scenes
    // and cannot show one that the base hides.
    if (not_allowed_scenes.contains(scene_name))
        return false;
    return SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

BannerPosition SmallBannerLifecycle::GetPositionOnScene(std::string_view scene_name)
{
    if (auto found = position_override_scenes.find(scene_name); found != position_override_scenes.end())
        return found->second;
    return SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

} // namespace QEV::ADS
