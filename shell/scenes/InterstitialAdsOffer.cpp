/*
 * Fills the list of excepted scenes at construction; the base reads it through ScenesList, which
 * points into this object.
 */
#include "shell/scenes/InterstitialAdsOffer.h"

#include "core/utility/Utils.h"
#include "shell/scenes/Scenes.h"

namespace QEV::SceneManagement {

InterstitialAdsOffer::InterstitialAdsOffer()
{
    for (Scenes scene : { Scenes::None, Scenes::MainMenu, Scenes::RateMeScene })
        Utils::Add(not_allowed_interstitial, scene);
}

} // namespace QEV::SceneManagement
