/*
 * Holds one pause state and switches the time scale, the audio listener and the subscribers
 * together when it changes. SetPause and OnApplicationPause both end in ApplyPauseState, which
 * does nothing when the state is already the wanted one. The flag allowAppPause decides whether
 * application events count.
 */
#include "core/services/PauseManager.h"

#include "core/ads/AdsInterop.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/ApplicationEventAgent.h"
#include "core/services/AwakeStatic.h"
#include "core/services/CoroutineHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Time.h"

#include <memory>

namespace QEV {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

void PauseManager::SetPause(bool pause)
{
    // From the start state SetPause(true) turns allowAppPause from true to false; a second
    // SetPause(true) finds it false already and neither flips nor logs.
    if (allowAppPause == pause) {
        allowAppPause = !pause;
        QEVDebugExtensions::Log(QEVDebug::SceneLoader, pause ? "App pause locked" : "App pause unlocked");
    }
    ApplyPauseState(pause);
}

void PauseManager::ApplyPauseState(bool newState)
{
    if (newState == pauseState)
        return;
    // Stored before the handlers run, so a handler that asks for the same state again returns
    // above.
    pauseState = newState;
    Engine::Time::SetTimeScale(newState ? 0.0f : 1.0f);
    Engine::AudioListener::SetPause(newState);
    // A guard from a pause lifted a moment ago may still be waiting for its step; it then serves
    // the new pause too, so no second one is started.
    if (newState && !timeScaleGuard.IsRunning())
        timeScaleGuard = CoroutineHandler::Start(std::make_shared<UpdateTimeScale>());
    pauseEvent.Invoke(newState);
}

void PauseManager::StaticAwake()
{
    AwakeStatic::Done<PauseManager>();
    ApplicationEventAgent::SubscribeOnPause(Delegate<void(bool)>(&PauseManager::OnApplicationPause));
}

void PauseManager::OnApplicationPause(bool appPause)
{
    if (!allowAppPause)
        return; // a user pause holds
    // An ad on screen sends the application to the background: that is no reason to pause. The
    // resume of a pause taken before the ad appeared still ends it.
    if (appPause && ADS::Core::AdsInterop::isFullscreenAdVisible())
        return;
    if (appPause == pauseState)
        return;
    QEVDebugExtensions::Log(QEVDebug::SceneLoader,
        std::string("App pause changed to ") + (appPause ? "True" : "False") + " by OnApplicationPause");
    ApplyPauseState(appPause);
}

void PauseManager::ResetState()
{
    pauseState = false;
    allowAppPause = true;
    pauseEvent.Clear();
    timeScaleGuard = {};
}

bool PauseManager::UpdateTimeScale::MoveNext()
{
    // The first call only begins the wait; writes start after a physics step.
    if (_started) {
        if (!pauseState)
            return false;
        Engine::Time::SetTimeScale(0.0f);
    }
    _started = true;
    _current = fixedDelay;
    return true;
}

} // namespace QEV
