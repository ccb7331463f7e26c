/*
 * Puts the static state of the core's services back to its starting point whenever the engine
 * resets. The registration hands one function to the engine, and that function asks each service
 * in turn to reset itself. Services may register it from their own first use, as AdsInterop does,
 * so the order in which they are touched does not matter.
 */
#include "core/CoreReset.h"

#include "core/ads/AdsInterop.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationStorage.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/InitializeSceneOfferAttribute.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/ApplicationEventAgent.h"
#include "core/services/NextFrameCall.h"
#include "core/services/OrientationMonitor.h"
#include "core/services/PauseManager.h"
#include "core/services/QEVSettings.h"
#include "core/services/ServiceFade.h"
#include "core/services/StartupHooks.h"
#include "core/services/TweenDefaults.h"
#include "core/ui/CanvasBlocker.h"
#include "core/ui/HiddenMenuExtensions.h"
#include "core/ui/OrderedViewsManager.h"
#include "core/utility/BufferManager.h"
#include "platform/engine/Engine.h"

#include <mutex>

namespace QEV {

void RegisterCoreResetHandler()
{
    // The flag makes repeated calls harmless: callers on several threads wait until the first has
    // registered, and the handler is never added twice.
    static std::once_flag registered;
    std::call_once(registered, [] { Engine::RegisterResetHandler(&ResetCoreState); });
}

// Keeps no list of its own: a new static that outlives a reset needs its own line here.
void ResetCoreState()
{
    QEVSettings::ResetForTests();
    Utility::QEVDebugExtensions::ResetModes();
    StartupHooks::Clear();
    Utility::HiddenMenuExtensions::Clear();
    PauseManager::ResetState();
    ApplicationEventAgent::ResetStatics();
    OrientationMonitor::ResetStatics();
    OrderedViewsManager::ResetStatics();
    CanvasBlocker::ResetStatics();
    TweenDefaults::paused_tweens.reset();
    NextFrameCall::ResetQueue();
    SceneManagement::SceneLoaderBase::ResetState();
    SceneManagement::InitializeSceneOfferAttribute::Clear();
    ServiceFade::ResetStatics();
    AnalyticsManager::Reset();
    BufferManager::Clear();
    // Reaches its state through an accessor that calls RegisterCoreResetHandler again; with the
    // flag already set, that call returns at once.
    ADS::Core::AdsInterop::Reset();
    LocalizationManager::Reset();
    Localization::LocalizationStorage::OnLanguageLoaded.Clear();
}

} // namespace QEV
