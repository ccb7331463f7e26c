#pragma once
// InterstitialAdsBaseOffer: the scene offer that shows an interstitial while the screen is dark
// during a scene switch (priority -300). It never shows one when leaving "InitScene" or a scene
// of the subclass's ScenesList. When the ad is handed to the SDK it answers ShowWithAds, and the
// switch waits until no full-screen ad is visible; otherwise Skipped and the switch goes on at
// once. A skipped request queues no closed event, except when the SDK's show call threw after the
// shown event was raised (AdsManager::ShowInternal). No state of its own.
#include "core/scenes/ISceneOffer.h"

namespace QEV::ADS::Core {

class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() override { return -300; }
    OfferReply TryShow(std::string_view current_scene, std::string_view target_scene) override;
    std::optional<std::string> OfferScene() override { return std::nullopt; }
    // ScenesList stays for the subclass: the scenes after which no interstitial is shown (null
    // for none).

    virtual bool CanBeShown(std::string_view current_scene);
    // Called when the interstitial was handed to the SDK.
    virtual void OnShow(std::string_view current_scene) { (void)current_scene; }
};

} // namespace QEV::ADS::Core
