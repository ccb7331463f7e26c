// The camera's view geometry: finding cameras, the orthographic and perspective conversions and
// a screen that has no size yet.
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Camera;
using Engine::Screen;
using Engine::SceneObject;
using Engine::Vector3;

class CameraTest : public EngineTest {
protected:
    // Puts each camera on a scene object of its own and leaves the main flag off unless asked, so
    // a test decides which camera counts as main.
    Camera* MakeCamera(const char* name, Vector3 position, bool isMain = false)
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->SetMain(isMain);
        return camera;
    }
};

TEST_F(CameraTest, FindsByMainFlagByNameAndFirstSkippingInactiveObjects)
{
    Camera* first = MakeCamera("Side", {});
    Camera* named = MakeCamera("Main Camera", {});
    // The name "Main Camera" does not make a camera the main one; only the flag does, and neither
    // camera has it yet.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::FindByName("Main Camera"), named);
    EXPECT_EQ(Camera::First(), first);

    // The first camera stays enabled here; its inactive scene object alone is enough for the
    // search to pass it over.
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::First(), named);
    named->SetMain(true);
    EXPECT_EQ(Camera::main(), named);
    named->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr) << "a disabled camera is not the main one";
}

TEST_F(CameraTest, OrthographicPointsRoundTripAndTheCornersSpanTheView)
{
    Screen::SetResolution(1920, 1080);
    Camera* camera = MakeCamera("Main Camera", { 3.0f, -2.0f, -10.0f }, true);
    camera->SetOrthographicSize(5.0f);
    // The orthographic size is half the view's height, so the half width is 5 times the aspect
    // ratio, about 8.89 units.
    float halfWidth = 5.0f * 1920.0f / 1080.0f;

    // Screen y grows upwards: pixel row 0 is the lower edge, -2 - 5 = -7. The z passed in is the
    // distance from the camera, so 0 stays on its plane at -10 and 10 in the next check reaches
    // world z 0.
    EXPECT_TRUE(Vector3::Approximately(camera->ScreenToWorldPoint({ 0.0f, 0.0f, 0.0f }), { 3.0f - halfWidth, -7.0f, -10.0f }));
    EXPECT_TRUE(Vector3::Approximately(camera->ScreenToWorldPoint({ 1920.0f, 1080.0f, 10.0f }), { 3.0f + halfWidth, 3.0f, 0.0f }));
    EXPECT_TRUE(Vector3::Approximately(camera->ScreenToWorldPoint({ 960.0f, 540.0f, 0.0f }), { 3.0f, -2.0f, -10.0f }));

    Vector3 world { 4.5f, 1.25f, 0.0f };
    Vector3 screen = camera->WorldToScreenPoint(world);
    // The depth is the world point's distance in front of the camera, 0 - (-10) = 10. It must be
    // handed back with the pixel position, or the return trip would end on another plane.
    EXPECT_FLOAT_EQ(screen.z, 10.0f);
    EXPECT_TRUE(Vector3::Approximately(camera->ScreenToWorldPoint(screen), world, 1e-3f));
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance)
{
    Screen::SetResolution(1000, 1000);
    Camera* camera = MakeCamera("Main Camera", {}, true);
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.0f);
    // At distance 10 a 90 degree view spans 10 units up and to the side.
    EXPECT_TRUE(Vector3::Approximately(camera->ScreenToWorldPoint({ 1000.0f, 1000.0f, 10.0f }), { 10.0f, 10.0f, 10.0f }, 1e-3f));
    // At depth 10 the half extent is 10, so x = 5 lies halfway from the centre to the right edge,
    // 500 + 250 = 750, and y = -5 halfway down, 500 - 250 = 250.
    EXPECT_TRUE(Vector3::Approximately(camera->WorldToScreenPoint({ 5.0f, -5.0f, 10.0f }), { 750.0f, 250.0f, 10.0f }, 1e-2f));
    // A point level with the camera has no place on the screen: the centre, no division by zero.
    EXPECT_TRUE(Vector3::Approximately(camera->WorldToScreenPoint({ 5.0f, 5.0f, 0.0f }), { 500.0f, 500.0f, 0.0f }));
}

TEST_F(CameraTest, AScreenWithoutSizeMapsToTheCentreAndBadValuesAreRefused)
{
    Screen::SetResolution(0, 0);
    Camera* camera = MakeCamera("Main Camera", { 1.0f, 2.0f, -10.0f }, true);
    // Width over height would be 0 / 0 here, so the aspect falls back to 1.
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    EXPECT_TRUE(Vector3::Approximately(camera->ScreenToWorldPoint({ 100.0f, 100.0f, 0.0f }), { 1.0f, 2.0f, -10.0f }));

    // A refused value changes nothing: the size and the angle read back as the 5 and 60 the camera
    // started with, and each refusal logs one line. At 180 degrees the half angle is 90, where the
    // tangent used for the view has no finite value.
    camera->SetOrthographicSize(-1.0f);
    camera->SetFieldOfView(180.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_EQ(log.Count("Camera: Set"), 2u);
}

} // namespace
