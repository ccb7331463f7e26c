// The per-frame effect components and the leftovers.
#include "platform/engine/Animation.h"
#include "platform/engine/Input.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "shell/effects/LerpExample.h"
#include "shell/effects/SOMobileFXFlyOutGUI.h"
#include "shell/effects/SOmobileFX_MoveBy.h"
#include "shell/effects/SOmobileFX_Rotate.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

using FxComponentsTest = EngineTest;

// Steps the small effect components through simulated frames and compares the transforms with
// positions and angles worked out by hand. Each test creates its own objects, sets public fields
// of the components and then runs frames. The fly-out is started by a direct call instead, and its
// end is seen through a handle that reads false once the object is destroyed.
TEST_F(FxComponentsTest, MoveAndRotateGoByTheirRatePerSecondInTheirOwnSpace)
{
    Engine::SceneObject* mover = Engine::SceneObject::Create("Mover");
    // A turn of 90 degrees about z lays the local x axis on the world's y axis. Two units a second
    // along local x for one second therefore end at (0, 2, 0) and not at (2, 0, 0).
    mover->GetTransform()->SetLocalEulerAngles({ 0.0f, 0.0f, 90.0f });
    auto* move = mover->AddComponent<SOmobileFX_MoveBy>();
    move->moveby = { 2.0f, 0.0f, 0.0f };
    Engine::SceneObject* spinner = Engine::SceneObject::Create("Spinner");
    spinner->AddComponent<Engine::SpriteRenderer>();
    auto* spin = spinner->AddComponent<SOmobileFX_Rotate>();
    spin->rotation = { 0.0f, 0.0f, 45.0f };

    EXPECT_EQ(move->singleTransform(), mover->GetTransform());
    EXPECT_EQ(move->singleRenderer(), nullptr) << "no renderer on the mover";
    EXPECT_EQ(spin->singleRenderer(), spinner->GetComponent<Engine::SpriteRenderer>());

    // The second argument is the frame step, so the second is made of 0.1 s steps and the
    // tolerance absorbs their rounding.
    RunFor(1.0f, 0.1f);
    EXPECT_TRUE(Vector3::Approximately(mover->GetTransform()->position(), { 0.0f, 2.0f, 0.0f }, 1e-3f))
        << "turned by 90 degrees, its own x is the world's y";
    EXPECT_NEAR(spinner->GetTransform()->localEulerAngles().z, 45.0f, 1e-3f);

    Engine::Time::SetTimeScale(0.0f);
    RunFor(1.0f, 0.1f);
    EXPECT_NEAR(spinner->GetTransform()->localEulerAngles().z, 45.0f, 1e-3f) << "scaled time";
    Engine::Time::SetTimeScale(1.0f);
    // Eight seconds at 45 degrees add 360 to the 45 already there, and 405 wraps back to 45. The
    // tolerance is wider because many more steps add up.
    RunFor(8.0f, 0.1f);
    EXPECT_NEAR(spinner->GetTransform()->localEulerAngles().z, 45.0f, 1e-2f) << "nine turns of 45 degrees a second wrap";
}

TEST_F(FxComponentsTest, AFlyOutPlaysTheOtherAnimationAndGoesTwoSecondsLater)
{
    Engine::SceneObject* other = Engine::SceneObject::Create("Star");
    auto* animation = other->AddComponent<Engine::Animation>();
    animation->AddClip("Pop", 0.5f);
    auto* label = Engine::SceneObject::Create("Label")->AddComponent<SOMobileFXFlyOutGUI>();
    label->animatedObject = other;
    // Taken while the label still exists. The handle can be asked later whether the object is
    // gone, which a raw pointer cannot tell.
    Engine::Handle<Engine::SceneObject> labelObject = label->GetSceneObject();

    label->FlyOutEnded();
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    // The checks at 1.9 s and 2.1 s enclose the two-second delay from both sides.
    RunFor(1.9f);
    EXPECT_TRUE(labelObject);
    RunFor(0.2f);
    EXPECT_FALSE(labelObject);

    // With the other object gone it only goes itself.
    auto* lone = Engine::SceneObject::Create("Lone")->AddComponent<SOMobileFXFlyOutGUI>();
    Engine::Handle<Engine::SceneObject> loneObject = lone->GetSceneObject();
    Engine::DestroyImmediate(other);
    lone->FlyOutEnded();
    RunFor(2.1f);
    EXPECT_FALSE(loneObject);
}

TEST_F(FxComponentsTest, TheLerpExampleRunsAlongItsRightAxisEverySecondAndSpaceRestartsIt)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Lerp");
    object->GetTransform()->SetPosition({ 1.0f, 1.0f, 0.0f });
    object->AddComponent<LerpExample>();
    // The run covers 10 units along x in one second, so half a second from x = 1 gives 1 + 10 *
    // 0.5 = 6.
    RunFor(0.5f, 0.1f);
    EXPECT_TRUE(Vector3::Approximately(object->GetTransform()->position(), { 6.0f, 1.0f, 0.0f }, 1e-3f));
    // 1.1 s in total is 0.1 s into the second run: 1 + 10 * 0.1 = 2.
    RunFor(0.6f, 0.1f);
    EXPECT_TRUE(Vector3::Approximately(object->GetTransform()->position(), { 2.0f, 1.0f, 0.0f }, 1e-3f))
        << "past a second it starts again";
    Engine::Input::QueueKey(Engine::KeyCode::Space);
    // The frame that sees the key restarts the run and still counts its own 0.1 s, which gives x =
    // 2 again. Without the restart it would be 0.2 s into the run, at x = 3.
    Tick(0.1f);
    EXPECT_TRUE(Vector3::Approximately(object->GetTransform()->position(), { 2.0f, 1.0f, 0.0f }, 1e-3f));
    // With no duration there is no fraction to work out; the end of the run is 1 + 10 = 11.
    object->GetComponent<LerpExample>()->lerpTime = 0.0f;
    Tick(0.1f);
    EXPECT_TRUE(Vector3::Approximately(object->GetTransform()->position(), { 11.0f, 1.0f, 0.0f }, 1e-3f))
        << "a lerp time of 0 puts it at the end";
}

} // namespace
