// The safe-area container and alignment: anchors on the safe area, a screen that is not ready,
// a rectangle destroyed before the deferred refresh, and placement against the safe area.
#include "core/services/NextFrameCall.h"
#include "core/utility/SafeAreaAlignment.h"
#include "core/utility/SafeAreaContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Screen;
using Engine::ScreenRect;
using Engine::SceneObject;
using Engine::TransformKind;
using Engine::Vector2;
using Engine::Vector3;
using QEV::Utility::SafeAreaAlignment;
using QEV::Utility::SafeAreaContainer;

// Gives the tests a fixed screen and safe area, so that expected anchors and world positions can
// be worked out by hand.
class SafeAreaTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
        // 2000 x 1000 with a notch of 100 pixels on the left and 50 at the bottom.
        Screen::SetResolution(2000, 1000);
        // x, y, width and height in pixels: the area ends at 100 + 1900 = 2000 and 50 + 950 =
        // 1000, so it touches the right and top edges.
        Screen::SetSafeArea({ 100.0f, 50.0f, 1900.0f, 950.0f });
    }

    static SafeAreaContainer* MakeContainer(bool ignoreX, bool ignoreY)
    {
        SceneObject* object = SceneObject::Create("Safe", TransformKind::Rect);
        // Kept inactive until the flags are set, because the container applies the safe area when
        // it is enabled.
        object->SetActive(false);
        auto* container = object->AddComponent<SafeAreaContainer>();
        container->ignoreX = ignoreX;
        container->ignoreY = ignoreY;
        object->SetActive(true);
        return container;
    }

    static Engine::Camera* MakeCamera()
    {
        SceneObject* object = SceneObject::Create("Main Camera");
        object->GetTransform()->SetPosition({ 0.0f, 0.0f, -10.0f });
        return object->AddComponent<Engine::Camera>();
    }
};

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaAndIgnoredAxesSpanTheScreen)
{
    struct Case {
        bool ignoreX;
        bool ignoreY;
        Vector2 min;
        Vector2 max;
    };
    // Anchors are pixels divided by screen size: 100 / 2000 = 0.05 and 50 / 1000 = 0.05, with the
    // far edges at 1. An ignored axis goes from 0 to 1 instead, so just the minimum differs
    // between the cases.
    const Case cases[] = {
        { false, false, { 0.05f, 0.05f }, { 1.0f, 1.0f } },
        { false, true, { 0.05f, 0.0f }, { 1.0f, 1.0f } },
        { true, false, { 0.0f, 0.05f }, { 1.0f, 1.0f } },
    };
    for (const Case& item : cases) {
        Engine::RectTransform* rect = MakeContainer(item.ignoreX, item.ignoreY)->container.Get();
        ASSERT_NE(rect, nullptr);
        EXPECT_TRUE(Vector2::Approximately(rect->anchorMin(), item.min)) << item.ignoreX << item.ignoreY;
        EXPECT_TRUE(Vector2::Approximately(rect->anchorMax(), item.max)) << item.ignoreX << item.ignoreY;
    }
}

TEST_F(SafeAreaTest, AnUnchangedSafeAreaIsNotWrittenAgainAndAChangedOneIs)
{
    SafeAreaContainer* container = MakeContainer(false, false);
    Engine::RectTransform* rect = container->container.Get();
    // The container remembers the raw pixel rectangle and tells a change by it, not by the
    // anchors.
    EXPECT_EQ(container->lastSafeArea, (ScreenRect { 100.0f, 50.0f, 1900.0f, 950.0f }));
    rect->SetAnchorMin({ 0.3f, 0.3f }); // someone else moved it
    Tick();
    EXPECT_EQ(rect->anchorMin(), (Vector2 { 0.3f, 0.3f })) << "same safe area: left alone";

    // The right edge is now at 1800 / 2000 = 0.9, and the gaps at the left and bottom are gone.
    Screen::SetSafeArea({ 0.0f, 0.0f, 1800.0f, 1000.0f });
    Tick();
    EXPECT_TRUE(Vector2::Approximately(rect->anchorMin(), { 0.0f, 0.0f }));
    EXPECT_TRUE(Vector2::Approximately(rect->anchorMax(), { 0.9f, 1.0f }));
}

TEST_F(SafeAreaTest, AScreenThatIsNotReadyDefersToTheNextFrame)
{
    SceneObject* object = SceneObject::Create("Safe", TransformKind::Rect);
    Engine::RectTransform* rect = object->GetRectTransform();
    Screen::SetResolution(0, 0);
    // Called without a container component on the object, so the anchors seen after Tick can come
    // from the deferred refresh alone.
    SafeAreaContainer::Refresh(*rect, false, false);
    EXPECT_EQ(rect->anchorMin(), (Vector2 { 0.5f, 0.5f })) << "nothing applied yet";

    // The safe area set in SetUp still stands, so the retry gives 100 / 2000 and 50 / 1000 again.
    Screen::SetResolution(2000, 1000);
    Tick();
    EXPECT_TRUE(Vector2::Approximately(rect->anchorMin(), { 0.05f, 0.05f })) << "the safe area of the next frame";
}

TEST_F(SafeAreaTest, ADeferredRefreshOfADestroyedRectangleDoesNothing)
{
    SceneObject* object = SceneObject::Create("Safe", TransformKind::Rect);
    Screen::SetResolution(0, 0);
    SafeAreaContainer::Refresh(*object->GetRectTransform(), true, true);
    // The refresh is still waiting at this point, so it has to find out for itself that its
    // rectangle is gone.
    Engine::DestroyImmediate(object);
    Screen::SetResolution(2000, 1000);
    Tick(); // would touch the freed rectangle (AddressSanitizer reports it)
    EXPECT_FALSE(log.Contains("NextFrameCall"));
}

TEST_F(SafeAreaTest, WithoutARectangleTheContainerReportsAndDoesNothing)
{
    SceneObject* object = SceneObject::Create("Plain");
    auto* container = object->AddComponent<SafeAreaContainer>();
    EXPECT_TRUE(log.Contains("Cannot apply safe area - no RectTransform found on Plain"));
    Tick();
    // Still the default value: the container did not record a safe area that it could not apply.
    EXPECT_EQ(container->lastSafeArea, ScreenRect {});
}

TEST_F(SafeAreaTest, SafeAreaCornersInWorldSpaceAndAlignmentAgainstThem)
{
    MakeCamera(); // view x -10 to 10, y -5 to 5; one world unit is 100 pixels
    // Left is -10 + 100 / 100 = -9 and bottom is -5 + 50 / 100 = -4.5. The centre is the midpoint:
    // (-9 + 10) / 2 = 0.5 and (-4.5 + 5) / 2 = 0.25.
    EXPECT_TRUE(Vector3::Approximately(SafeAreaContainer::MinSafeAreaWorld(), { -9.0f, -4.5f, -10.0f }));
    EXPECT_TRUE(Vector3::Approximately(SafeAreaContainer::MaxSafeAreaWorld(), { 10.0f, 5.0f, -10.0f }));
    EXPECT_TRUE(Vector3::Approximately(SafeAreaContainer::CenterSafeAreaWorld(), { 0.5f, 0.25f, -10.0f }));
    EXPECT_FLOAT_EQ(SafeAreaContainer::left(), -9.0f);
    EXPECT_FLOAT_EQ(SafeAreaContainer::bottom(), -4.5f);
    EXPECT_FLOAT_EQ(SafeAreaContainer::right(), 10.0f);
    EXPECT_FLOAT_EQ(SafeAreaContainer::top(), 5.0f);

    const Engine::Camera& camera = *Engine::Camera::main();
    using H = SafeAreaAlignment::hAlignment;
    using V = SafeAreaAlignment::vAlignment;
    Vector3 current { 3.0f, 3.0f, 2.0f };
    // The last argument picks the frame. With true, the offset of 1 counts inward from the safe
    // area: -9 + 1 = -8 and -4.5 + 1 = -3.5. With false it counts from the whole view: -10 + 1 =
    // -9 and -5 + 1 = -4. The z of the current position is kept.
    EXPECT_TRUE(Vector3::Approximately(
        SafeAreaAlignment::CalculatePosition(current, camera, H::left, V::bottom, 1.0f, 1.0f, true), { -8.0f, -3.5f, 2.0f }));
    EXPECT_TRUE(Vector3::Approximately(
        SafeAreaAlignment::CalculatePosition(current, camera, H::left, V::bottom, 1.0f, 1.0f, false), { -9.0f, -4.0f, 2.0f }));
    // Vertical none keeps y at 3 and ignores the offset of 9.
    EXPECT_TRUE(Vector3::Approximately(
        SafeAreaAlignment::CalculatePosition(current, camera, H::center, V::none, 0.0f, 9.0f, true), { 0.5f, 3.0f, 2.0f }));
    // The offsets always measure against the whole view.
    EXPECT_EQ(SafeAreaAlignment::CalculateOffsetForPosition({ -8.0f, 4.0f, 0.0f }, camera, H::left, V::top), (Vector2 { 2.0f, -1.0f }));
    // Without an alignment there is no edge to measure from, so both offsets are 0. In the check
    // above, the left edge gave -8 - (-10) = 2 and the top gave 4 - 5 = -1.
    EXPECT_EQ(SafeAreaAlignment::CalculateOffsetForPosition({ -8.0f, 4.0f, 0.0f }, camera, H::none, V::none), Vector2 {});

    SceneObject* object = SceneObject::Create("Corner");
    object->SetActive(false);
    auto* alignment = object->AddComponent<SafeAreaAlignment>();
    alignment->hAlign = H::right;
    alignment->vAlign = V::top;
    // Enabling places the object; with its offsets left unset it lands on the upper right corner
    // of the safe area and keeps its own z of 0.
    object->SetActive(true);
    EXPECT_TRUE(Vector3::Approximately(object->GetTransform()->position(), { 10.0f, 5.0f, 0.0f }));
}

} // namespace
