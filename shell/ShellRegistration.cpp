#include "shell/ShellRegistration.h"

#include "core/scenes/InitializeSceneOfferAttribute.h"
#include "shell/scenes/SleeplessSceneOffer.h"

namespace QEV {

void RegisterShell()
{
    using SceneManagement::InitializeSceneOfferAttribute;
    InitializeSceneOfferAttribute::Register<SceneManagement::SleeplessSceneOffer>(
        "QEV.SceneManagement.SleeplessSceneOffer");
}

} // namespace QEV
