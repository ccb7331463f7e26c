#include "shell/ShellRegistration.h"

#include "core/scenes/InitializeSceneOfferAttribute.h"
#include "shell/ShellReset.h"
#include "shell/scenes/InterstitialAdsOffer.h"
#include "shell/scenes/SleeplessSceneOffer.h"

namespace QEV {

void RegisterShell()
{
    using SceneManagement::InitializeSceneOfferAttribute;
    RegisterShellResetHandler();
    InitializeSceneOfferAttribute::Register<SceneManagement::InterstitialAdsOffer>(
        "QEV.SceneManagement.InterstitialAdsOffer");
    InitializeSceneOfferAttribute::Register<SceneManagement::SleeplessSceneOffer>(
        "QEV.SceneManagement.SleeplessSceneOffer");
}

} // namespace QEV
