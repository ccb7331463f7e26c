/*
 * Connects the framework core to the engine in one call. The reset handler and the settings come
 * first; the start-up hooks are then entered in a table by wave and name, as function pointers
 * that are not called here, and the developer-menu extensions follow.
 */
#include "core/CoreRegistration.h"

#include "core/CoreReset.h"
#include "core/analytics/AnalyticsPlatformLog.h"
#include "core/localization/InitLocalization.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/PauseManager.h"
#include "core/services/QEVSettings.h"
#include "core/services/StartupHooks.h"
#include "core/services/TweenDefaults.h"
#include "core/ui/UiKitRegistration.h"

namespace QEV {

void RegisterCore()
{
    // The handler it registers also clears the hook table, so after an Engine::Reset the hooks
    // below are back only once RegisterCore has run again.
    RegisterCoreResetHandler();
    // Loaded here, on the main thread before any worker exists: the log channels read it.
    QEVSettings::Init();
    StartupHooks::Register(StartupWave::AfterScene, "TweenDefaults::InitDefault", &TweenDefaults::InitDefault);
    StartupHooks::Register(StartupWave::AfterScene, "PauseManager::StaticAwake", &PauseManager::StaticAwake);
    StartupHooks::Register(StartupWave::AfterScene, "SceneLoaderBase::StaticAwake", &SceneManagement::SceneLoaderBase::StaticAwake);
    StartupHooks::Register(StartupWave::AfterScene, "InitLocalization::Init", &Localization::InitLocalization::Init);
    StartupHooks::Register(StartupWave::BeforeScene, "AnalyticsPlatformLog::Subscrbe", &AnalyticsLog::AnalyticsPlatformLog::Subscrbe);
    RegisterUiKitExtensions();
}

} // namespace QEV
