/*
 * Fills the start-up tables with the shell's offer classes and hooks. Nothing is made or run here:
 * the scene loader builds the offers later from their registered names, and the hooks run in the
 * wave before the first scene.
 */
#include "shell/ShellRegistration.h"

#include "core/scenes/InitializeSceneOfferAttribute.h"
#include "core/services/StartupHooks.h"
#include "shell/ShellReset.h"
#include "shell/scenes/InterstitialAdsOffer.h"
#include "shell/scenes/SleeplessSceneOffer.h"
#include "shell/tutorials/FingerManager.h"

namespace QEV {

void RegisterShell()
{
    using SceneManagement::InitializeSceneOfferAttribute;
    // Comes first, so that the shell's reset is in place before anything else of the shell is
    // registered.
    RegisterShellResetHandler();
    InitializeSceneOfferAttribute::Register<SceneManagement::InterstitialAdsOffer>(
        "QEV.SceneManagement.InterstitialAdsOffer");
    InitializeSceneOfferAttribute::Register<SceneManagement::SleeplessSceneOffer>(
        "QEV.SceneManagement.SleeplessSceneOffer");
    // The finger pool reads its clip lengths before the first scene; not gated by the settings.
    StartupHooks::Register(StartupWave::BeforeScene, "FingerManager::Init", &FingerManager::Init);
    StartupHooks::Register(StartupWave::BeforeScene, "FingerTutorialInit::Init", &FingerTutorialInit::Init);
}

} // namespace QEV
