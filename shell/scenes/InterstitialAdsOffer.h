#pragma once
// InterstitialAdsOffer: the game's interstitial rule for scene switches. An interstitial may step
// in when the child leaves any scene except the empty one, the main menu and the rate-me scene
// (and the start scene, which the base refuses). Everything but the scene list is the base's
// behaviour.
//
// The scene loader makes the one instance itself (the class is registered by RegisterShell).
#include "services/ads/InterstitialAdsBaseOffer.h"

namespace QEV::SceneManagement {

class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
public:
    InterstitialAdsOffer();

    const SceneNames* ScenesList() override { return &not_allowed_interstitial; }

private:
    SceneNames not_allowed_interstitial;
};

} // namespace QEV::SceneManagement
