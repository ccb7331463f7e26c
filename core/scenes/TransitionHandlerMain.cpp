/*
 * Replaces the current scene with target_scene. Once the screen is dark the offers are asked, and
 * one of them may put its own scene in target_scene; the load routine therefore reads the target
 * only afterwards. It loads the resources first, then the scene, and reports progress to the
 * loader throughout.
 */
#include "core/scenes/TransitionHandlerMain.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/ServiceFade.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextCompare.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

void TransitionHandlerMain::PrepareTransition()
{
    QEVDebugExtensions::Log(QEVDebug::SceneLoader, "Prepare default transition");
    Darken(&TransitionHandlerMain::ChangeScene);
}

void TransitionHandlerMain::ChangeScene()
{
    ScreenObscured();
    if (IsFinished())
        return;
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Engine::Routine TransitionHandlerMain::LoadAction()
{
    std::shared_ptr<TransitionHandler> self = shared_from_this();
    if (visible_loading_ui)
        ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    double start = Engine::Time::unscaledTime();
    if (handle_loadables) {
        if (std::shared_ptr<Engine::IRoutine> resources = SceneLoaderBase::LoadResourcesAction())
            co_yield resources;
        else
            co_yield nullptr;
    }
    operation = LoadTargetScene();
    if (!operation) {
        // The first scene is missing too: give the screen back so that the game can go on.
        Complete();
        co_return;
    }
    // A permission changed before this point could not reach the operation, so the stored flag is
    // applied now.
    operation->SetAllowSceneActivation(allow_done_transition);
    if (float rest = RemainingMinimumTime(start); rest > 0.0f)
        co_yield Engine::WaitForRealSeconds { rest };
    while (!operation->isDone()) {
        // Progress is shown slightly ahead and capped: 0.40 appears as 0.45, 0.97 as 1.
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->progress() + 0.05f, 1.0f));
        co_yield nullptr;
    }
    SceneLoaderBase::ChangeLoadProgress(1.0f);
    // A finished load is not enough: the screen stays dark until the target is the current scene,
    // whatever the case of its name.
    while (!allow_done_transition || !Engine::EqualsIgnoringCase(SceneLoaderBase::GetCurrentSceneName(), target_scene))
        co_yield nullptr;
    Complete();
}

} // namespace QEV::SceneManagement
