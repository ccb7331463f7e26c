// The hint finger's template: registered by the game's start-up registration, it gives the pool
// fingers that carry the finger's skeleton, from which the clip lengths are read.
#include "game/startup/GameRegistration.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/tutorials/FingerManager.h"
#include "shell/tutorials/FingerUtils.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class FingerTemplateTest : public EngineTest { };

TEST_F(FingerTemplateTest, GivesFingersWithTheFingersSkeletonAndItsClipLengths)
{
    Game::RegisterScenes();
    FingerManager::Init();
    EXPECT_FLOAT_EQ(QEV_Tutorials::FingerUtils::TAP_ANIM_LENGTH, 0.8f);
    EXPECT_GT(QEV_Tutorials::FingerUtils::TWIST_ANIM_LENGTH, 0.0f);

    QEV_Tutorials::Finger* finger = FingerManager::GetAvaliableFinger();
    ASSERT_NE(finger, nullptr);
    ASSERT_TRUE(finger->skeleton);
    EXPECT_TRUE(finger->skeleton->Initialize());
    EXPECT_FALSE(finger->GetSceneObject()->ActiveSelf());
    finger->SetAnimation(QEV_Tutorials::FingerAnimations::Twist_ClockWise, QEV_Tutorials::FingerAnimations::None, true);
    finger->SetAnimation("Twist_CounterClockWise", "", true);
    EXPECT_EQ(finger->skeleton->animationState().GetCurrent(0)->animationName(), "Twist_CounterClockWise");
}

} // namespace
