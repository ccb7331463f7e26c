#include "core/CoreRegistration.h"

#include "core/analytics/AnalyticsPlatformLog.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/StartupHooks.h"
#include "core/services/TweenDefaults.h"
#include "core/ui/UiKitRegistration.h"

namespace QEV {

void RegisterCore()
{
    StartupHooks::Register(StartupWave::AfterScene, "TweenDefaults::InitDefault", &TweenDefaults::InitDefault);
    StartupHooks::Register(StartupWave::AfterScene, "SceneLoaderBase::StaticAwake", &SceneManagement::SceneLoaderBase::StaticAwake);
    StartupHooks::Register(StartupWave::BeforeScene, "AnalyticsPlatformLog::Subscrbe", &AnalyticsLog::AnalyticsPlatformLog::Subscrbe);
    RegisterUiKitExtensions();
}

} // namespace QEV
