/*
 * Fills each scene with its starting objects and registers the builders by scene name. Each
 * builder begins with a main camera; the bus cleaning and the runner pass that camera on to their
 * own builders, and the finger demonstration adds its example object. RegisterGameScenes ties the
 * names to these functions.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/cleanbus/CleanBusScene.h"
#include "game/scenes/runner/RunnerScene.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "shell/tutorials/EXAMPLE.h"

namespace Game {

namespace {

Engine::Camera& AddMainCamera(Engine::Scene& scene)
{
    // The scene is passed explicitly, so the camera lands in the scene being built.
    return *Engine::SceneObject::Create("Main Camera", Engine::TransformKind::Plain, &scene)->AddComponent<Engine::Camera>();
}

} // namespace

void BuildMainMenu(Engine::Scene& scene) { AddMainCamera(scene); }
void BuildBusEditor(Engine::Scene& scene) { AddMainCamera(scene); }
void BuildCleanBus(Engine::Scene& scene) { CleanBusScene::Build(scene, AddMainCamera(scene)); }
void BuildRateMeScene(Engine::Scene& scene) { AddMainCamera(scene); }
void BuildRunner(Engine::Scene& scene) { RunnerScene::Build(scene, AddMainCamera(scene)); }
void BuildMap(Engine::Scene& scene) { AddMainCamera(scene); }
void BuildLocation(Engine::Scene& scene) { AddMainCamera(scene); }

void BuildFingerTutorialDemo(Engine::Scene& scene)
{
    AddMainCamera(scene);
    Engine::SceneObject::Create("Example", Engine::TransformKind::Plain, &scene)->AddComponent<QEV_Tutorials::EXAMPLE>();
}

void RegisterGameScenes()
{
    using Engine::SceneManager;
    SceneManager::RegisterScene("MainMenu", &BuildMainMenu);
    SceneManager::RegisterScene("BusEditor", &BuildBusEditor);
    SceneManager::RegisterScene("CleanBus", &BuildCleanBus);
    SceneManager::RegisterScene("RateMeScene", &BuildRateMeScene);
    SceneManager::RegisterScene("Runner", &BuildRunner);
    SceneManager::RegisterScene("Map", &BuildMap);
    SceneManager::RegisterScene(std::string(FingerTutorialDemoScene), &BuildFingerTutorialDemo);
    // The nine location names share one builder, so a new location needs only an entry in
    // GameSceneNames that starts with "Location". Other names in the list are skipped here and
    // need their own line above.
    for (std::string_view location : GameSceneNames) {
        if (location.starts_with("Location"))
            SceneManager::RegisterScene(std::string(location), &BuildLocation);
    }
}

} // namespace Game
