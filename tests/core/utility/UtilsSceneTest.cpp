// The utilities that read the scene: the camera's aspect and an animator's clips.
#include "core/utility/Utils.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class UtilsSceneTest : public EngineTest { };

TEST_F(UtilsSceneTest, AspectDeltaMapsTheMainCameraBetweenTwoRatios)
{
    EXPECT_EQ(QEV::Utils::GetAspectDelta(4.0f / 3.0f, 2.0f), 0.0f) << "no main camera";

    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    struct Case {
        float aspect, a, b, expected;
    };
    const Case cases[] = {
        { 1.5f, 1.0f, 2.0f, 0.5f },
        { 1.5f, 2.0f, 1.0f, 0.5f }, // the order of the two ratios does not matter
        { 3.0f, 1.0f, 2.0f, 1.0f }, // clamped
        { 0.5f, 1.0f, 2.0f, 0.0f },
        { 1.5f, 1.5f, 1.5f, 0.0f }, // equal ratios give 0, not a division by zero
    };
    for (const Case& c : cases) {
        camera->SetAspect(c.aspect);
        EXPECT_FLOAT_EQ(QEV::Utils::GetAspectDelta(c.a, c.b), c.expected) << c.aspect << " " << c.a << " " << c.b;
    }
}

TEST_F(UtilsSceneTest, ClipLengthOfAnUnknownClipIsAnErrorAndZero)
{
    auto* animator = Engine::SceneObject::Create("Bus")->AddComponent<Engine::Animator>();
    animator->SetClips({ { "Idle", 1.25f }, { "Drive", 2.0f }, { "Drive", 9.0f } });
    EXPECT_FLOAT_EQ(QEV::Utils::GetClipLength(animator, "Drive"), 2.0f);
    EXPECT_FLOAT_EQ(QEV::Utils::GetClipLength(animator, "Jump"), 0.0f);
    EXPECT_EQ(log.Count("Animator [Bus] have no clip with name: Jump", Engine::LogLevel::Error), 1u);
}

} // namespace
