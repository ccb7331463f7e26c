/*
 * Runs a simulated switch that may pause in the middle for an offer scene. The first dark screen
 * asks the offers; without a redirect the load routine follows, directly or after an ad. With one,
 * ShowOfferScene brightens the screen over the added scene and the transition rests until
 * CompleteOffer darkens it again and starts the load routine. The two halves share target_scene:
 * it equals transition_name unless an offer changed it, and LoadAction reads the difference as
 * "there is an offer scene to unload".
 */
#include "core/scenes/SimulationTransitionOffersHandler.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/scenes/SimulationTransitionHandler.h"
#include "core/services/CoroutineHandler.h"
#include "core/services/ServiceFade.h"
#include "core/ui/CanvasConstructor.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

// The base receives a copy of name because it is initialised before transition_name moves the
// string away. As the name is also the initial target_scene, IsValid refuses an empty one.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, Action changed,
    float override_duration)
    : TransitionHandler(name, override_duration)
    , screen_changed(std::move(changed))
    , transition_name(std::move(name))
{
    visible_loading_ui = false;
    handle_loadables = true;
    fade_color = UI::Color::Black();
}

void SimulationTransitionOffersHandler::PrepareTransition()
{
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Prepare simulation transition without change scene");
    Darken(&SimulationTransitionOffersHandler::ScreenDark);
}

void SimulationTransitionOffersHandler::ScreenDark()
{
    ScreenObscured();
    if (IsFinished())
        return;
    OfferReply reply = SceneLoaderBase::CheckAllOffers(transition_name, SceneLoaderBase::transition_simulation);
    if (reply == OfferReply::Skipped) {
        ContinueLoad();
        return;
    }
    if (reply == OfferReply::ShowWithAds) {
        WaitForAdsToClose();
        return;
    }
    if (visible_loading_ui)
        ServiceFade::ShowLoadingUI();
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Load Offer scene: " + target_scene);
    // Taken before the load, since ShowOfferScene later gives the active role to the offer scene.
    _sceneBelow = Engine::SceneManager::GetActiveScene();
    std::shared_ptr<Engine::AsyncOperation> load;
    // For a scene that is not in the build, load stays null and the switch continues without
    // showing the offer.
    if (Engine::SceneManager::IsSceneInBuild(target_scene))
        load = Engine::SceneManager::LoadSceneAsync(target_scene, Engine::LoadSceneMode::Additive);
    if (load)
        CoroutineHandler::Start(ShowOfferScene(load));
    else
        ContinueLoad();
}

Engine::Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<Engine::AsyncOperation> load)
{
    std::shared_ptr<TransitionHandler> self = shared_from_this();
    // A minimum, not an addition to the load: with 2 s set, a load of 0.5 s shows the offer after
    // 2 s and one of 3 s after about 3 s.
    if (animation_duration > 0.0f)
        co_yield Engine::WaitForRealSeconds { animation_duration };
    while (!load->isDone())
        co_yield nullptr;
    // The transition may have been stopped during the waits; its completion has then already
    // brightened the screen.
    if (IsFinished())
        co_return;
    // The headless engine has no audio listener yet; the offer scene becomes the active one.
    if (Engine::Scene* offerScene = Engine::SceneManager::GetSceneByName(target_scene))
        Engine::SceneManager::SetActiveScene(offerScene);
    ServiceFade::HideLoadingUI();
    // ContinueLoad ignores calls while loadAction is set, so it must be empty for the start that
    // follows CompleteOffer.
    loadAction = {};
    ServiceFade::FadeScreen(0.0f, fade_out_duration, nullptr, fade_color);
    CanvasConstructor::CreateEventSystemIfNotExist();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer*)
{
    if (IsFinished())
        return;
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Complete offer");
    // A repeated call only fades again: ContinueLoad starts the routine for the first one and
    // ignores the next.
    DarkenThen(WhileRunning(&SimulationTransitionOffersHandler::ContinueLoad));
}

Engine::Routine SimulationTransitionOffersHandler::LoadAction()
{
    std::shared_ptr<TransitionHandler> self = shared_from_this();
    double start = Engine::Time::unscaledTime();
    // Runs while the screen is dark, so the player does not see the offer scene disappear.
    if (target_scene != transition_name) {
        Engine::Scene* offerScene = Engine::SceneManager::GetSceneByName(target_scene);
        if (std::shared_ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(offerScene)) {
            while (!unload->isDone())
                co_yield nullptr;
        }
        target_scene = transition_name;
        // Give the active role back to the scene that lay below the offer.
        if (Engine::Scene* below = _sceneBelow.Get())
            Engine::SceneManager::SetActiveScene(below);
    }
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visible_loading_ui)
            ServiceFade::ShowLoadingUI();
        if (std::shared_ptr<Engine::IRoutine> resources = SceneLoaderBase::LoadResourcesAction())
            co_yield resources;
    }
    if (float rest = RemainingMinimumTime(start); rest > 0.0f)
        co_yield Engine::WaitForRealSeconds { rest };
    while (!allow_done_transition)
        co_yield nullptr;
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    Action changed = screen_changed;
    Complete();
    CallScreenChanged(changed);
}

} // namespace QEV::SceneManagement
