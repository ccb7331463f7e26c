/*
 * Takes the player through a dark screen without loading a scene. The end of the darkening fade
 * calls ScreenDark, which starts the load routine at once or arms the ad wait, whose end starts it
 * later. Both paths meet in ContinueLoad, so the routine runs once, and it finishes the transition
 * before it calls back.
 */
#include "core/scenes/SimulationTransitionHandler.h"

#include "core/ads/AdsInterop.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/ServiceFade.h"
#include "core/utility/Utils.h"
#include "platform/engine/Time.h"

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

void CallScreenChanged(const Delegate<void()>& screen_changed)
{
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Simulation call Screen Changed event");
    if (!screen_changed || !screen_changed.IsAlive())
        return;
    try {
        screen_changed();
    } catch (...) {
        Utils::LogCurrentException(QEVDebugExtensions::GetTag(QEVDebug::SceneLoader) + "On Screen Changed");
    }
}

SimulationTransitionHandler::SimulationTransitionHandler(Action changed, Action ads, float override_duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, override_duration)
    , show_ads(std::move(ads))
    , screen_changed(std::move(changed))
{
    visible_loading_ui = false;
    handle_loadables = true;
    fade_color = UI::Color::Black();
}

void SimulationTransitionHandler::PrepareTransition()
{
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Prepare simulation transition without change scene");
    Darken(&SimulationTransitionHandler::ScreenDark);
}

void SimulationTransitionHandler::ScreenDark()
{
    ScreenObscured();
    // A listener of the screen-obscured event may have stopped this transition, so no ad may be
    // opened for it any more.
    if (IsFinished())
        return;
    if (!show_ads || !show_ads.IsAlive() || ADS::Core::AdsInterop::isFullscreenAdVisible()) {
        ContinueLoad();
        return;
    }
    // The wait is armed before show_ads, because an ad step that reports "not visible" during the
    // call would otherwise go unheard and leave the screen dark until the watchdog ends the wait.
    WaitForAdsToClose();
    try {
        show_ads();
    } catch (...) {
        // An ads step that fails shows no ad: the switch must not wait for one.
        Utils::LogCurrentException(QEVDebugExtensions::GetTag(QEVDebug::SceneLoader) + "show ads");
        StopWaitingForAds();
        ContinueLoad();
    }
}

Engine::Routine SimulationTransitionHandler::LoadAction()
{
    std::shared_ptr<TransitionHandler> self = shared_from_this();
    double start = Engine::Time::unscaledTime();
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visible_loading_ui)
            ServiceFade::ShowLoadingUI();
        if (std::shared_ptr<Engine::IRoutine> resources = SceneLoaderBase::LoadResourcesAction())
            co_yield resources;
    }
    // Time spent on the resources counts: with animation_duration 2 s and 1.5 s of loading, 0.5 s
    // is still waited.
    if (float rest = RemainingMinimumTime(start); rest > 0.0f)
        co_yield Engine::WaitForRealSeconds { rest };
    while (!allow_done_transition)
        co_yield nullptr;
    Action changed = screen_changed;
    Complete();
    CallScreenChanged(changed);
}

} // namespace QEV::SceneManagement
