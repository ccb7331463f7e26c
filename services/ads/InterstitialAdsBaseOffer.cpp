/*
 * Decides by the scene being left whether to request an interstitial, and tells the scene switch
 * whether one was handed over.
 */
#include "services/ads/InterstitialAdsBaseOffer.h"

#include "services/ads/AdsManager.h"

namespace QEV::ADS::Core {

bool InterstitialAdsBaseOffer::CanBeShown(std::string_view current_scene)
{
    if (current_scene == "InitScene")
        return false;
    const SceneNames* scenes = ScenesList();
    return !scenes || !scenes->contains(std::string(current_scene));
}

OfferReply InterstitialAdsBaseOffer::TryShow(std::string_view current_scene, std::string_view)
{
    // The scene check comes first, so a barred scene never reaches AdsManager.
    if (CanBeShown(current_scene) && AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::current())) {
        OnShow(current_scene);
        return OfferReply::ShowWithAds;
    }
    return OfferReply::Skipped;
}

} // namespace QEV::ADS::Core
