/*
 * Runs a scene switch in two coroutines with an empty scene in between. Darkening ends in
 * SceneFaded, which starts EmptySceneRoutine to swap the current scene for the empty one and ask
 * the offers. LoadAction then brings in the queued resources and the target scene, and ends the
 * switch through Complete. Both coroutines hold a reference to the handler, and the early steps
 * check IsFinished because the switch can end while they are under way.
 */
#include "core/scenes/TransitionViaEmpty.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/CoroutineHandler.h"
#include "core/services/ServiceFade.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

void TransitionViaEmpty::PrepareTransition()
{
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Prepare transition via empty");
    Darken(&TransitionViaEmpty::SceneFaded);
}

void TransitionViaEmpty::SceneFaded()
{
    ScreenObscured();
    if (IsFinished())
        return;
    if (visible_loading_ui)
        ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // Stored before the unload, since the offers are still asked by this name once the scene is
    // gone.
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    CoroutineHandler::Start(EmptySceneRoutine());
}

Engine::Routine TransitionViaEmpty::EmptySceneRoutine()
{
    // Keeps the handler alive while the coroutine is suspended, as the code after each yield still
    // uses its members.
    std::shared_ptr<TransitionHandler> self = shared_from_this();
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Load empty scene");
    // Created before the unload starts, so a scene remains when the leaving one goes.
    Engine::SceneManager::CreateScene(SceneLoaderBase::none_scene);
    Engine::Scene* leaving = Engine::SceneManager::GetSceneByName(current_scene);
    if (std::shared_ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(leaving)) {
        while (!unload->isDone()) {
            // Unloading fills the first half of the bar: progress 0.8 shows as 0.4.
            SceneLoaderBase::ChangeLoadProgress(unload->progress() * 0.5f);
            co_yield nullptr;
        }
    }
    if (IsFinished())
        co_return;
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds)
        ServiceFade::SetAlpha(0.0f);
}

Engine::Routine TransitionViaEmpty::LoadAction()
{
    std::shared_ptr<TransitionHandler> self = shared_from_this();
    // Makes the fade opaque again after EmptySceneRoutine may have cleared it for an ad.
    ServiceFade::SetAlpha(1.0f);
    // Taken before the queue loads, so time spent on resources counts towards the minimum
    // duration.
    double start = Engine::Time::unscaledTime();
    if (handle_loadables) {
        if (std::shared_ptr<Engine::IRoutine> resources = SceneLoaderBase::LoadResourcesAction())
            co_yield resources;
        else
            co_yield nullptr;
    }
    operation = LoadTargetScene();
    if (!operation) {
        Complete();
        co_return;
    }
    operation->SetAllowSceneActivation(allow_done_transition);
    if (float rest = RemainingMinimumTime(start); rest > 0.0f)
        co_yield Engine::WaitForRealSeconds { rest };
    while (!operation->isDone()) {
        // The target scene starts at 0.6, so 0.5 shows as 0.85; from 0.8 upwards the sum is capped
        // at 1.
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->progress() * 0.5f + 0.6f, 1.0f));
        co_yield nullptr;
    }
    SceneLoaderBase::ChangeLoadProgress(1.0f);
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene))
        co_yield nullptr;
    Complete();
}

} // namespace QEV::SceneManagement
