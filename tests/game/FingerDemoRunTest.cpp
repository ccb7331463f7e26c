// The finger demonstration as the executable runs it: `--scene FingerTutorialDemo` opens it, and
// the input script's taps step through the gestures.
#include "game/GameApp.h"
#include "game/InputScript.h"
#include "game/scenes/GameScenes.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/tutorials/EXAMPLE.h"
#include "tests/game/GameRunFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(GameRunTest, TheFingerDemonstrationOpensWithTheSceneOptionAndTapsStepThroughIt)
{
    Game::Options options = OptionsForTest();
    options.seconds = 4.0;
    options.startScene = std::string(Game::FingerTutorialDemoScene);
    Game::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("2.0 tap 200 300\n3.0 tap 200 300\n", error)) << error;
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Game::GameApp::RunFrames(options, &script);

    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), Game::FingerTutorialDemoScene);
    auto* example = Engine::FindObjectOfType<QEV_Tutorials::EXAMPLE>();
    ASSERT_NE(example, nullptr);
    const QEV_Tutorials::Finger* finger = example->tutorial()->GetFinger();
    ASSERT_NE(finger, nullptr);
    ASSERT_TRUE(finger->skeleton);
    // Two taps: the third gesture, the double tap, plays.
    EXPECT_EQ(finger->skeleton->animationState().GetCurrent(0)->animationName(), "Double_Tap");
    EXPECT_TRUE(finger->GetSceneObject()->ActiveSelf());
}

} // namespace
