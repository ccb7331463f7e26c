#include "game/startup/GameRegistration.h"

#include "core/logging/QEVDebugExtensions.h"
#include "game/resources/FingerTemplate.h"
#include "game/resources/RideWarningPanelTemplate.h"
#include "game/resources/ServiceTemplates.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/InitScene.h"
#include "gameplay/GameplayRegistration.h"
#include "media/MediaRegistration.h"
#include "platform/ads/AdsSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "services/ServicesRegistration.h"
#include "shell/ShellRegistration.h"

namespace Game {

void RegisterScenes()
{
    Engine::SceneManager::RegisterScene("InitScene", &BuildInitScene);
    RegisterGameScenes();
    RegisterServiceTemplates();
    RegisterRideWarningPanelTemplate();
    RegisterFingerTemplate();
}

void RegisterGame()
{
    QEV::RegisterMedia();
    QEV::RegisterServices();
    QEV::RegisterShell();
    QEV::RegisterGameplay();
    // Development builds show the scene switches in the log, whatever the settings record says,
    // and run the ads SDK in its debug mode, which turns the ads channel on when the ads manager
    // starts.
    if (Engine::Application::IsDebugBuild()) {
        QEV::Utility::QEVDebugExtensions::SetEnabled(QEV::Utility::QEVDebug::SceneLoader, true);
        Ads::AdsSettings::SetDebugMode(true);
    }
}

} // namespace Game
