// The ride's camera: it follows its target with a fixed lead on the axes that are switched on,
// at z -10, and does nothing without a target.
#include "gameplay/ride/CameraFollower.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Gives the follower known numbers: target at (10, 2), camera at (-4, 7) and an offset of (1,
// -0.5). The tests expect the camera 4 to the right of the target and 2.5 above it, which is 3
// more than the offset on each axis. The camera starts at z 0, so a z of -10 shows that the
// follower has placed it.
class RideCamera : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        target = Engine::SceneObject::Create("Bus");
        target->GetTransform()->SetPosition({ 10.0f, 2.0f, 0.0f });
        cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({ -4.0f, 7.0f, 0.0f });
        follower = cameraObject->AddComponent<DorloBus::Runner::CameraFollower>();
        follower->offset = { 1.0f, -0.5f };
    }

    Vector3 Camera() const { return cameraObject->GetTransform()->position(); }

    Engine::SceneObject* target { nullptr };
    Engine::SceneObject* cameraObject { nullptr };
    DorloBus::Runner::CameraFollower* follower { nullptr };
};

TEST_F(RideCamera, TheCameraTakesTheTargetPlusTheLeadOnTheAxesThatFollow)
{
    struct Case {
        bool horizontal;
        bool vertical;
        Vector3 camera;
    };
    // An axis that is switched off keeps the camera's own value. With both off nothing is written
    // at all, so even z stays 0.
    const Case cases[] {
        { true, false, { 14.0f, 7.0f, -10.0f } },
        { false, true, { -4.0f, 4.5f, -10.0f } },
        { true, true, { 14.0f, 4.5f, -10.0f } },
        { false, false, { -4.0f, 7.0f, 0.0f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical);
        // The camera is put back for each row, since an axis that does not follow would keep what
        // the row before left there.
        cameraObject->GetTransform()->SetPosition({ -4.0f, 7.0f, 0.0f });
        target->GetTransform()->SetPosition({ 10.0f, 2.0f, 0.0f });
        follower->_isMoveHorizontal = c.horizontal;
        follower->_isMoveVertical = c.vertical;
        follower->SetTarget(*target);
        Tick();
        EXPECT_EQ(Camera(), c.camera);
    }

    // It follows every frame, without easing.
    target->GetTransform()->SetPosition({ 30.0f, -1.0f, 0.0f });
    // The target jumps by 20 in x, and one frame must cover it all: 30 + 4 = 34 and -1 + 2.5 =
    // 1.5.
    follower->_isMoveHorizontal = true;
    follower->_isMoveVertical = true;
    Tick();
    EXPECT_EQ(Camera(), Vector3(34.0f, 1.5f, -10.0f));
}

TEST_F(RideCamera, WithoutATargetTheCameraStaysAndWithAHeightLimitTheTargetSetsItsHeightAtOnce)
{
    follower->_isMoveHorizontal = true;
    follower->_isMoveVertical = true;
    RunFor(0.1f);
    EXPECT_EQ(Camera(), Vector3(-4.0f, 7.0f, 0.0f));

    follower->haveMaxY = true;
    // Setting the target this way places height and depth at once, while x stays at -4 until a
    // frame runs, although the horizontal axis is on.
    follower->SetFollowTarget(*target);
    EXPECT_EQ(Camera(), Vector3(-4.0f, 4.5f, -10.0f)) << "before any frame";

    // Both calls give the full start position on the two axes without moving the camera; the last
    // check still finds x at -4.
    EXPECT_EQ(follower->InitStartPosition(*target->GetTransform()), Vector2(14.0f, 4.5f));
    EXPECT_EQ(follower->StartPositionForTarget(), Vector2(14.0f, 4.5f));

    // The target goes before any frame has followed it. Had the follower still used it, x would
    // have become 14.
    Engine::DestroyImmediate(target);
    Tick();
    EXPECT_EQ(Camera(), Vector3(-4.0f, 4.5f, -10.0f)) << "a target that is gone is no target";
}

} // namespace
