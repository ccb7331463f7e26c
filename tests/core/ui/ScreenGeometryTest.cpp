// Camera geometry, alignment against the view and the aspect-ratio adaptation.
#include "core/ui/Alignment.h"
#include "core/ui/GetScreen.h"
#include "core/ui/SmartAspectRatio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Camera;
using Engine::Screen;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using QEV::Alignment;
using QEV::GetScreen;
using QEV::SmartAspectRatio;

// Checks the camera geometry, the alignment built on it and the aspect-ratio adaptation against
// hand-worked numbers. Most tests share the view set up by MakeCamera, whose edges, centre and
// half sizes explain the expected positions. The aspect-ratio tests choose their own resolutions,
// since there the screen is the input and the camera's orthographic size the result. Components
// whose fields are set by a test go on an inactive object first, because their hooks run when it
// is activated.
class ScreenGeometryTest : public EngineTest {
protected:
    // A camera at (2, 1, -10) with orthographic size 5 on a 2000 x 1000 screen: the view spans
    // x -8 to 12 and y -4 to 6.
    Camera* MakeCamera(const char* name = "Main Camera", bool isMain = true)
    {
        // Half the height is the orthographic size 5 and half the width is 5 x 2000 / 1000 = 10.
        // Around the camera at (2, 1) that gives 2 - 10 = -8 for the left edge and 1 + 5 = 6 for
        // the top.
        Screen::SetResolution(2000, 1000);
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({ 2.0f, 1.0f, -10.0f });
        auto* camera = object->AddComponent<Camera>();
        camera->SetMain(isMain);
        return camera;
    }
};

TEST_F(ScreenGeometryTest, FindCameraPrefersTheMainOneThenTheNameThenAnyAndFailsWithout)
{
    // Looking for a camera may come back with null, but an edge has no meaningful value without
    // one, so left() throws instead.
    EXPECT_EQ(GetScreen::FindCamera(), nullptr);
    EXPECT_THROW(GetScreen::left(), std::runtime_error);
    // The cameras arrive in rising order of preference, so each new one must displace the one
    // found before it. The last is main but has a different name, which shows that the flag
    // outranks the name.
    Camera* any = MakeCamera("Other", false);
    EXPECT_EQ(GetScreen::FindCamera(), any);
    Camera* named = MakeCamera("Main Camera", false);
    EXPECT_EQ(GetScreen::FindCamera(), named);
    Camera* main = MakeCamera("UI Camera", true);
    EXPECT_EQ(GetScreen::FindCamera(), main);
}

TEST_F(ScreenGeometryTest, EdgesAndSizeOfTheView)
{
    MakeCamera();
    EXPECT_FLOAT_EQ(GetScreen::left(), -8.0f);
    EXPECT_FLOAT_EQ(GetScreen::right(), 12.0f);
    EXPECT_FLOAT_EQ(GetScreen::bottom(), -4.0f);
    EXPECT_FLOAT_EQ(GetScreen::top(), 6.0f);
    EXPECT_FLOAT_EQ(GetScreen::width(), 20.0f);
    EXPECT_FLOAT_EQ(GetScreen::height(), 10.0f);
    // The corner lies in the camera's own plane, so its z is the camera's -10 and not 0.
    EXPECT_EQ(GetScreen::MinWorld(*GetScreen::FindCamera()).z, -10.0f);
    // The z passed in is the distance from the camera: -10 + 10 = 0. Pixel (2000, 0) is the
    // lower-right corner of the screen, hence 12 and -4.
    EXPECT_TRUE(Vector3::Approximately(GetScreen::ScreenToWorldPoint({ 2000.0f, 0.0f, 10.0f }), { 12.0f, -4.0f, 0.0f }));
    EXPECT_TRUE(Vector2::Approximately(GetScreen::WorldToScreenPoint({ 2.0f, 6.0f, 0.0f }), { 1000.0f, 1000.0f }));
}

TEST_F(ScreenGeometryTest, AlignmentPositionsAndOffsetsRoundTrip)
{
    Camera* camera = MakeCamera();
    using H = Alignment::hAlignment;
    using V = Alignment::vAlignment;
    struct Case {
        H h;
        V v;
        Vector2 offset;
        Vector3 expected; // from current (100, 100, 7)
    };
    // Left and top add the offset to the edge: -8 + 1 = -7 and 6 - 1 = 5. The relative kinds count
    // in half views from the centre: 2 + 0.5 x 10 = 7 and 1 - 1 x 5 = -4, so an offset of 1
    // reaches the edge. The z of 7 passes through unchanged.
    const Case cases[] = {
        { H::left, V::top, { 1.0f, -1.0f }, { -7.0f, 5.0f, 7.0f } },
        { H::center, V::center, { 0.5f, 0.25f }, { 2.5f, 1.25f, 7.0f } },
        { H::right, V::bottom, { -2.0f, 3.0f }, { 10.0f, -1.0f, 7.0f } },
        { H::centerRelative, V::centerRelative, { 0.5f, -1.0f }, { 7.0f, -4.0f, 7.0f } },
        { H::none, V::none, { 3.0f, 3.0f }, { 100.0f, 100.0f, 7.0f } },
    };
    for (const Case& item : cases) {
        Vector3 position = Alignment::CalculatePosition({ 100.0f, 100.0f, 7.0f }, *camera, item.h, item.v, item.offset.x, item.offset.y);
        EXPECT_TRUE(Vector3::Approximately(position, item.expected)) << int(item.h) << "/" << int(item.v);
        Vector2 offset = Alignment::CalculateOffsetForPosition(position, *camera, item.h, item.v);
        // With none, the position is returned as it came and the offset is ignored, so there is
        // nothing to recover and the way back yields zero.
        Vector2 expectedOffset = item.h == H::none ? Vector2 {} : item.offset;
        EXPECT_TRUE(Vector2::Approximately(offset, expectedOffset)) << int(item.h) << "/" << int(item.v);
    }
}

TEST_F(ScreenGeometryTest, RelativeOffsetOnAViewOfNoSizeIsZero)
{
    Camera* camera = MakeCamera();
    // Both half sizes become 0, and dividing the distances from the centre, 3 and 4, by them would
    // give infinity. The result has to be a plain zero.
    camera->SetOrthographicSize(0.0f);
    Vector2 offset = Alignment::CalculateOffsetForPosition({ 5.0f, 5.0f, 0.0f }, *camera, Alignment::hAlignment::centerRelative,
        Alignment::vAlignment::centerRelative);
    EXPECT_EQ(offset, Vector2 {});
}

TEST_F(ScreenGeometryTest, AlignmentAppliesInTheCreationOrTheStartHookAndTurnsPositionsRelative)
{
    MakeCamera();
    SceneObject* early = SceneObject::Create("Early");
    early->SetActive(false);
    auto* atCreation = early->AddComponent<Alignment>();
    atCreation->hAlign = Alignment::hAlignment::right;
    atCreation->vAlign = Alignment::vAlignment::top;
    early->SetActive(true);
    // No frame has run yet, so the placement came from the creation hook.
    EXPECT_TRUE(Vector3::Approximately(early->GetTransform()->position(), { 12.0f, 6.0f, 0.0f }));

    SceneObject* late = SceneObject::Create("Late");
    late->SetActive(false);
    auto* atStart = late->AddComponent<Alignment>();
    atStart->awakeApply = false;
    atStart->relative = true;
    atStart->xOffset = -0.5f;
    late->SetActive(true);
    // With awakeApply off, activation leaves the object at the origin; the Tick below runs the
    // start hook, which moves it to 2 - 0.5 x 10 = -3.
    EXPECT_TRUE(Vector3::Approximately(late->GetTransform()->position(), {}));
    Tick();
    EXPECT_TRUE(Vector3::Approximately(late->GetTransform()->position(), { -3.0f, 1.0f, 0.0f })) << "relative: both centred";

    late->GetTransform()->SetPosition({ 7.0f, 6.0f, 0.0f });
    atStart->relative = false;
    atStart->hAlign = Alignment::hAlignment::right;
    atStart->vAlign = Alignment::vAlignment::center;
    // Changes the alignment kinds but measures the offsets by the old ones: from the right edge 7
    // - 12 = -5 and from the centre 6 - 1 = 5. These stay in world units and are not divided by
    // the half view.
    atStart->GetRelativePosition();
    EXPECT_EQ(atStart->hAlign, Alignment::hAlignment::centerRelative);
    EXPECT_EQ(atStart->vAlign, Alignment::vAlignment::centerRelative);
    EXPECT_FLOAT_EQ(atStart->xOffset, -5.0f) << "the offset of the former alignment (right)";
    EXPECT_FLOAT_EQ(atStart->yOffset, 5.0f);
}

TEST_F(ScreenGeometryTest, SmartAspectRatioPicksTheEntryForTheScreen)
{
    struct Case {
        int width;
        int height;
        float type; // of the entry taken; -1 for none
    };
    const Case cases[] = {
        { 2340, 1080, 1.0f }, // 2.17 > 13:6 (2.16)
        { 1920, 1080, 0.0f }, // 1.78 > 16:9 (1.77)
        { 1024, 768, 1.0f },  // 1.33 equals 4:3 (1.33)
        { 1600, 1000, 2.0f }, // 1.6 equals 16:10
        { 1080, 2340, 1.0f }, // portrait mirror of the first
        { 1200, 1000, -1.0f }, // 1.2: below every entry
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(std::to_string(item.width) + " x " + std::to_string(item.height));
        // The fixture was already set up for this test, so it is torn down first to keep the pairs
        // matched; each size then gets a fresh scene.
        EngineTest::TearDown();
        EngineTest::SetUp();
        Screen::SetResolution(item.width, item.height);
        SceneObject* object = SceneObject::Create("Main Camera");
        // Camera and component must both be in place when the creation hook runs, which is at the
        // activation below.
        object->SetActive(false);
        auto* camera = object->AddComponent<Camera>();
        object->AddComponent<SmartAspectRatio>();
        object->SetActive(true);

        bool landscape = item.height < item.width;
        float b = landscape ? 16.0f / 9.0f : 9.0f / 16.0f;
        float a = float(item.width) / float(item.height);
        // For 2340 x 1080 with type 1, a is 2.167 and b is 1.778, so the size is 5 x 1.778 /
        // 1.972, about 4.51. Type 0 reduces the divisor to b and leaves 5, as does finding no
        // entry.
        float expected = item.type < 0.0f ? 5.0f : 5.0f * b / ((b - a) * (1.0f - item.type / 2.0f) + a);
        EXPECT_NEAR(camera->orthographicSize(), expected, 1e-4f);
        Tick();
        EXPECT_EQ(object->GetComponent<SmartAspectRatio>(), nullptr) << "it runs once and removes itself";
    }
}

TEST_F(ScreenGeometryTest, SmartAspectRatioSizeFormulaAndTheEdges)
{
    // Fraction 0 keeps the size, 2 keeps the default view's width, 1 lies halfway.
    float a = 2340.0f / 1080.0f;
    float b = 16.0f / 9.0f;
    EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5.0f, a, 0.0f, b), 5.0f);
    // Half the width is size times aspect, so 5 x b / a on a screen of ratio a spans the same
    // width as size 5 at 16:9.
    EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5.0f, a, 2.0f, b), 5.0f * b / a);
    EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5.0f, a, 1.0f, b), 5.0f * b / (a + 0.5f * (b - a)));

    // The screen ratio rounds halves to even: 1.625 gives 1.62, which passes over the 1.63 entry
    // (rounding up would take it) and takes the 1.62 one. An entry of no height is skipped.
    std::vector<SmartAspectRatio::Aspect> table { { 3, 0, 9.0f }, { 163, 100, 1.0f }, { 162, 100, 2.0f } };
    const SmartAspectRatio::Aspect* found = SmartAspectRatio::FindAspect(table, 1.625f);
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ(found->type, 2.0f);

    // A screen that is not ready yet changes nothing (no division by zero) and the component
    // still removes itself; so does one without a camera, with an error.
    for (int width : { 0, 1920 }) {
        EngineTest::TearDown();
        EngineTest::SetUp();
        Screen::SetResolution(width, 0);
        SceneObject* object = SceneObject::Create("Main Camera");
        auto* camera = object->AddComponent<Camera>();
        object->AddComponent<SmartAspectRatio>();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
        Tick();
        EXPECT_EQ(object->GetComponent<SmartAspectRatio>(), nullptr);
    }
    // The scene still holds a camera on another object from the last pass. The component looks for
    // one on its own object and reports the lack, naming that object.
    SceneObject* bare = SceneObject::Create("NoCamera");
    bare->AddComponent<SmartAspectRatio>();
    EXPECT_TRUE(log.Contains("SmartAspectRatio: there is no Camera on NoCamera"));
}

} // namespace
