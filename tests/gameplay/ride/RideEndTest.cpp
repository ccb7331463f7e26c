// The end of the ride through the game flow: the final stop's OnCutScene fades to the cut scene,
// which stores the dirt layout and, 9 s of real time after it began, leads to "CleanBus".
#include "RideFlowFixture.h"

#include "gameplay/cleaning/Dirt.h"
#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

namespace RideFlowTest {

namespace {

using RideEnd = RideFlowFixture;

TEST_F(RideEnd, TheCutSceneStoresTheDirtLayoutAndLeadsToCleanBus)
{
    StartAds(Ads::AdsBehaviour::None);
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* spot = Engine::SceneObject::Create("Litter");
        spot->SetActive(false);
        cutScene->_earth.push_back(spot->AddComponent<Dirt>());
    }
    Engine::SceneObject* window = Engine::SceneObject::Create("WindowDirt");
    window->SetActive(false);
    cutScene->_window.push_back(window->AddComponent<Dirt>());
    Start();

    busStops->OnCutScene.Invoke();
    RunFor(GameController::cutSceneFadeDuration + 0.1f); // black: the cut scene begins
    for (const char* key : { "ea0", "et0", "ea1", "et1", "wa0", "wt0" })
        EXPECT_TRUE(Engine::Preferences::HasKey(key)) << key;
    EXPECT_FALSE(Engine::Preferences::HasKey("ea2"));
    EXPECT_GE(Engine::Preferences::GetInt("wt0"), 13);

    RunFor(8.8f);
    EXPECT_FALSE(SceneLoaderBase::GetTransitionHandler()) << "not before the cut scene is over";
    RunFor(0.2f);
    ASSERT_TRUE(SceneLoaderBase::GetTransitionHandler());
    EXPECT_EQ(SceneLoaderBase::GetTransitionHandler()->target_scene, "CleanBus");
    EXPECT_TRUE(RunUntil([] { return SceneLoader::GetCurrentScene() == Scenes::CleanBus; }, 10.0f));
}

} // namespace

} // namespace RideFlowTest
