// The UI's picture: canvases in their order, images, fills, texts, groups, masks and widget states.
#include "platform/engine/RectTransform.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/render/CanvasDrawer.h"
#include "platform/render/NameColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/AllocationCounter.h"

#include <string>
#include <vector>

namespace {

using namespace Engine;

// Channels are exactly 0 or 1, so they convert to bytes without rounding and unblended pixels can
// be compared for equality.
constexpr Color Red { 1.0f, 0.0f, 0.0f, 1.0f };
constexpr Color Green { 0.0f, 1.0f, 0.0f, 1.0f };
constexpr Color Blue { 0.0f, 0.0f, 1.0f, 1.0f };
constexpr Color White { 1.0f, 1.0f, 1.0f, 1.0f };
constexpr Color Black { 0.0f, 0.0f, 0.0f, 1.0f };

// Tests build a small tree of canvases and widgets, call Draw, and read single pixels. Draw has to
// be called again after a change, since At reads the picture of the last draw.
class CanvasDrawerTest : public RenderTest {
protected:
    // The canvas is given its mode when the component is added and its order right after. Canvases
    // made one after the other are therefore also enabled in that order, which decides ties.
    static SceneObject* MakeCanvas(const std::string& name, int order, UI::RenderMode mode = UI::RenderMode::ScreenSpaceOverlay)
    {
        SceneObject* object = SceneObject::Create(name, TransformKind::Rect);
        object->AddComponent<UI::Canvas>(mode)->SetSortingOrder(order);
        return object;
    }
    // A child laid out at the place, measured in the parent's units from its lower left corner.
    static SceneObject* Child(SceneObject* parent, const std::string& name, Rect place)
    {
        SceneObject* object = SceneObject::CreateChild(name, parent->GetTransform(), TransformKind::Rect);
        RectTransform* rect = object->GetRectTransform();
        // Both anchors sit on the parent's lower left corner, so nothing stretches with the parent
        // and the size delta is the size itself. With the pivot at the child's own lower left
        // corner, the anchored position is where that corner lands.
        rect->SetAnchorMin({ 0.0f, 0.0f });
        rect->SetAnchorMax({ 0.0f, 0.0f });
        rect->SetPivot({ 0.0f, 0.0f });
        rect->SetAnchoredPosition(place.position());
        rect->SetSizeDelta(place.size());
        return object;
    }
    static UI::Image* Box(SceneObject* parent, const std::string& name, Rect place, Color color)
    {
        auto* image = Child(parent, name, place)->AddComponent<UI::Image>();
        image->SetColor(color);
        return image;
    }
    static UI::Text* Label(SceneObject* parent, const std::string& text, Rect place, int size)
    {
        // The object's name is fixed, as the tests keep the returned component instead of looking
        // labels up.
        auto* label = Child(parent, "Label", place)->AddComponent<UI::Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetColor(White);
        return label;
    }
    static SpriteRenderer* WorldPicture(const std::string& name)
    {
        SceneObject* object = SceneObject::Create(name);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(name, { 4.0f, 4.0f }));
        // The order is far above most canvas orders used here, so a canvas showing over this
        // picture shows that sprite orders and canvas orders are not compared with each other.
        renderer->SetSortingOrder(1000);
        return renderer;
    }
    // The screen's size in pixels; on an unscaled overlay canvas one unit is one pixel, so the
    // same rectangle serves for layout and for probing.
    static constexpr Rect FullScreen { 0.0f, 0.0f, 1920.0f, 1080.0f };

    // Pixels that are not the background inside the screen box, probed every other pixel.
    int InkIn(Rect box) const
    {
        // The result counts probes, not pixels: a cell of 200 by 100 has 100 * 50 = 5000 of them.
        // The upper bounds are excluded, so neighbouring cells never count the same probe.
        int ink = 0;
        for (float y = box.yMin(); y < box.yMax(); y += 2.0f)
            for (float x = box.xMin(); x < box.xMax(); x += 2.0f)
                ink += At(x, y) != Background();
        return ink;
    }
    static void ExpectNear(Color32 actual, Color32 expected, const std::string& what)
    {
        // Blending rounds, so each colour channel may be off by 2. Alpha is not compared.
        EXPECT_NEAR(actual.r, expected.r, 2) << what << ": " << actual;
        EXPECT_NEAR(actual.g, expected.g, 2) << what << ": " << actual;
        EXPECT_NEAR(actual.b, expected.b, 2) << what << ": " << actual;
    }
};

TEST_F(CanvasDrawerTest, CanvasesStackByModeThenSortingOrderThenEnableSequenceAboveTheWorld)
{
    WorldPicture("Road");
    // Both boxes cover the same pixels, so the colour at their middle tells directly which canvas
    // was drawn last.
    struct Case {
        const char* what;
        int firstOrder;
        int secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        { "the higher order is above", 5, 3, true },
        { "a lower order is below, also when negative", -2, 0, false },
        { "at equal order the one enabled later is above", 1, 1, false },
    };
    for (const Case& c : cases) {
        SceneObject* first = MakeCanvas("First", c.firstOrder);
        Box(first, "FirstBox", { 900.0f, 500.0f, 100.0f, 100.0f }, Red);
        SceneObject* second = MakeCanvas("Second", c.secondOrder);
        Box(second, "SecondBox", { 900.0f, 500.0f, 100.0f, 100.0f }, Green);
        Draw();
        EXPECT_EQ(At(950, 550), Byte(c.firstOnTop ? Red : Green)) << c.what;
        // The boxes start at x 900, so x 850 lies beside them.
        EXPECT_EQ(At(850, 550), Byte(Render::ColorFromName("Road"))) << "the world shows around the boxes";
        if (c.firstOrder == c.secondOrder) {
            // Second was enabled later and won the tie. Switching First off and on moves it to the
            // end of the enable sequence, without changing its order or its place in the
            // hierarchy.
            first->GetComponent<UI::Canvas>()->SetEnabled(false);
            first->GetComponent<UI::Canvas>()->SetEnabled(true);
            Draw();
            EXPECT_EQ(At(950, 550), Byte(Red)) << "enabled again, it is the later one";
        }
        // Removed at once, or these canvases would take part in the stacking of the next row.
        DestroyImmediate(first);
        DestroyImmediate(second);
    }

    // Overlay above screen-space camera above world space, whatever their orders.
    SceneObject* world = MakeCanvas("World", 100, UI::RenderMode::WorldSpace);
    // A world-space canvas is measured in world units. Two units around the origin are enough to
    // cover the probed pixel, which is close to the middle of the screen.
    world->GetRectTransform()->SetSizeDelta({ 2.0f, 2.0f });
    Child(world, "WorldBox", { 0.0f, 0.0f, 2.0f, 2.0f })->AddComponent<UI::Image>()->SetColor(Blue);
    SceneObject* cameraCanvas = MakeCanvas("CameraSpace", 50, UI::RenderMode::ScreenSpaceCamera);
    Box(cameraCanvas, "CameraBox", { 900.0f, 500.0f, 100.0f, 100.0f }, Green);
    // The orders 100, 50 and -10 run against the expected stacking, so the mode must be compared
    // before the order.
    SceneObject* overlay = MakeCanvas("Overlay", -10);
    Box(overlay, "OverlayBox", { 900.0f, 500.0f, 100.0f, 100.0f }, Red);
    Draw();
    EXPECT_EQ(At(950, 550), Byte(Red));
    // Taking away the top canvas each time uncovers the next, so one pixel checks the whole stack.
    overlay->SetActive(false);
    Draw();
    EXPECT_EQ(At(950, 550), Byte(Green));
    cameraCanvas->SetActive(false);
    Draw();
    EXPECT_EQ(At(950, 550), Byte(Blue)) << "a world-space canvas is still above the world's sprites";

    // A nested canvas with overrideSorting draws at its own order among the roots.
    DestroyImmediate(world);
    SceneObject* root = MakeCanvas("Root", 0);
    Box(root, "RootBox", FullScreen, White);
    // Nested covers x 900 to 1000 and Middle 800 to 950. So x 920 has both, 980 only the nested
    // box over the root, 850 only Middle over the root, and (100, 100) only the root.
    SceneObject* nested = Child(root, "Nested", { 900.0f, 500.0f, 100.0f, 100.0f });
    auto* nestedCanvas = nested->AddComponent<UI::Canvas>();
    nestedCanvas->SetSortingOrder(10);
    nestedCanvas->SetOverrideSorting(true);
    Box(nested, "NestedBox", { 0.0f, 0.0f, 100.0f, 100.0f }, Red);
    SceneObject* middle = MakeCanvas("Middle", 5);
    Box(middle, "MiddleBox", { 800.0f, 500.0f, 150.0f, 100.0f }, Blue); // over the nested box's left half
    Draw();
    EXPECT_EQ(At(920, 550), Byte(Red)) << "order 10 above the middle canvas";
    EXPECT_EQ(At(850, 550), Byte(Blue));
    EXPECT_EQ(At(100, 100), Byte(White));
    // Now the root's full-screen white box covers the nested one. Red at x 980 would mean that the
    // nested canvas was also drawn in its place in the root's tree.
    nestedCanvas->SetSortingOrder(-5);
    Draw();
    EXPECT_EQ(At(980, 550), Byte(White)) << "at order -5 below its root, and not drawn again in its root's tree";
    nestedCanvas->SetSortingOrder(10);
    auto* rootGroup = root->AddComponent<UI::CanvasGroup>();
    // The nested canvas sorts on its own but still takes its alpha from its ancestors. Middle ends
    // at x 950, so with the root's tree faded out the world shows at 980.
    rootGroup->SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(At(980, 550), Byte(Render::ColorFromName("Road"))) << "a group above a nested canvas fades it too";
    rootGroup->SetAlpha(1.0f);
    // The nested order 10 no longer counts, so Middle at order 5 covers the box at x 920. The
    // group's alpha is back at 1 first, so a hidden box cannot be mistaken for a covered one.
    nestedCanvas->SetOverrideSorting(false);
    Draw();
    EXPECT_EQ(At(920, 550), Byte(Blue)) << "without overrideSorting it is part of its root's order 0";
}

TEST_F(CanvasDrawerTest, WhatIsNotShownIsNotDrawn)
{
    SceneObject* canvas = MakeCanvas("Hud", 0);
    // The box below makes the checks precise: green means only Over is missing, while the
    // background colour would mean the canvas was not drawn at all.
    Box(canvas, "Under", { 0.0f, 0.0f, 400.0f, 400.0f }, Green);
    UI::Image* over = Box(canvas, "Over", { 0.0f, 0.0f, 400.0f, 400.0f }, Red);
    Draw();
    // Shows that Over normally covers the probe; without this, the green checks below would prove
    // nothing.
    ASSERT_EQ(At(200, 200), Byte(Red));

    over->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(200, 200), Byte(Green)) << "a disabled image";
    // Each way of hiding is undone before the next is tried, so only one is in effect at each
    // draw.
    over->SetEnabled(true);
    over->SetVisible(false);
    Draw();
    EXPECT_EQ(At(200, 200), Byte(Green)) << "a hidden image";
    over->SetVisible(true);
    over->GetSceneObject()->SetActive(false);
    Draw();
    EXPECT_EQ(At(200, 200), Byte(Green)) << "an inactive object";
    over->GetSceneObject()->SetActive(true);
    // Destroy is deferred, unlike DestroyImmediate, so the object can still be in the tree when
    // Draw runs and has to be passed over.
    Destroy(over->GetSceneObject());
    Draw();
    EXPECT_EQ(At(200, 200), Byte(Green)) << "an object being destroyed";

    canvas->GetComponent<UI::Canvas>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(200, 200), Background()) << "a disabled canvas";
    // The canvas is enabled again before it is destroyed, so the last check depends on the
    // destruction alone.
    canvas->GetComponent<UI::Canvas>()->SetEnabled(true);
    Destroy(canvas);
    Draw();
    EXPECT_EQ(At(200, 200), Background()) << "a canvas being destroyed";
}

TEST_F(CanvasDrawerTest, TheServiceCanvasFadeDarkensTheWholeFrameByItsGroupAlpha)
{
    WorldPicture("Road");
    // The order is far above the HUD's 10, so the fade stays on top although the HUD is enabled
    // later.
    SceneObject* service = MakeCanvas("ServiceCanvas", 32766);
    SceneObject* fade = Child(service, "FadeScreen", FullScreen);
    auto* group = fade->AddComponent<UI::CanvasGroup>();
    fade->AddComponent<UI::Image>()->SetColor(Black);
    // A HUD enabled later, of a lower order, stays below.
    SceneObject* hud = MakeCanvas("Hud", 10);
    Box(hud, "Panel", { 100.0f, 100.0f, 200.0f, 200.0f }, White);

    Draw();
    // Points near two opposite corners, the middle, an open area, and (200, 200) inside the HUD's
    // white panel. The group's alpha has not been set yet, so the black is opaque everywhere.
    const float probes[][2] = { { 2, 2 }, { 200, 200 }, { 960, 540 }, { 1917, 1077 }, { 1500, 900 } };
    for (const auto& p : probes)
        EXPECT_EQ(At(p[0], p[1]), Color32(0, 0, 0, 255)) << p[0] << ", " << p[1];

    // Black at half alpha halves what lies below: 255 * 0.5 = 127.5, which rounds to 128.
    group->SetAlpha(0.5f);
    Draw();
    ExpectNear(At(200, 200), Color32(128, 128, 128, 255), "the white panel half dark");
    const Color32 road = Byte(Render::ColorFromName("Road"));
    // Integer division may lose half a step of a channel, which the tolerance of 2 covers.
    ExpectNear(At(960, 540), Color32(road.r / 2, road.g / 2, road.b / 2, 255), "the world half dark");

    // Groups multiply down the tree, up to one that ignores its parents.
    auto* outer = service->AddComponent<UI::CanvasGroup>();
    // The alphas multiply: 0 * 0.5 = 0, so the fade is invisible and the panel is plain white
    // again.
    outer->SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(At(200, 200), Byte(White)) << "an outer group of alpha 0 hides the fade";
    // The product now starts at the fade's own group, so its 0.5 counts alone and the outer 0 is
    // left out.
    group->SetIgnoreParentGroups(true);
    Draw();
    ExpectNear(At(200, 200), Color32(128, 128, 128, 255), "the fade's group ignores the outer one");
}

TEST_F(CanvasDrawerTest, ATextLandsWhereItsRectangleAndAlignmentPutIt)
{
    SceneObject* canvas = MakeCanvas("Hud", 0);
    // Divided into three by three cells of 200 by 100 units, large enough for the short word at
    // size 40 to stay within one cell.
    const Rect place { 600.0f, 300.0f, 600.0f, 300.0f };
    UI::Text* text = Label(canvas, "Hi", place, 40);
    const UI::TextAnchor anchors[] = { UI::TextAnchor::UpperLeft, UI::TextAnchor::MiddleCenter, UI::TextAnchor::LowerRight,
        UI::TextAnchor::UpperRight, UI::TextAnchor::LowerLeft };
    for (UI::TextAnchor anchor : anchors) {
        text->SetAlignment(anchor);
        Draw();
        // The factors are 0, 0.5 or 1, so doubling gives the cell index 0, 1 or 2. LowerRight has
        // 1 for both and lands in column 2 and row 2 counted from the top.
        const int column = static_cast<int>(UI::HorizontalFactor(anchor) * 2.0f);
        const int rowFromTop = static_cast<int>(UI::VerticalFactor(anchor) * 2.0f);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Screen y grows upwards while rows count down from the top. Row 0 spans y 500 to
                // 600, row 2 spans 300 to 400.
                const Rect cell { place.x + 200.0f * col, place.yMax() - 100.0f * (row + 1), 200.0f, 100.0f };
                const int ink = InkIn(cell);
                if (row == rowFromTop && col == column)
                    EXPECT_GT(ink, 20) << "anchor " << static_cast<int>(anchor) << ": its cell";
                else
                    EXPECT_EQ(ink, 0) << "anchor " << static_cast<int>(anchor) << ": cell " << row << ", " << col;
            }
        }
        // The cells cover only the rectangle itself, so the strip from the screen's bottom up to y
        // 300 is checked separately.
        EXPECT_EQ(InkIn({ 0.0f, 0.0f, 1920.0f, 300.0f }), 0) << "nothing below the rectangle";
    }
}

TEST_F(CanvasDrawerTest, TextSizeFollowsTheCanvasScaleAndBestFitShrinksItIntoItsRectangle)
{
    auto inkHeight = [&](Rect box) {
        // The limits start crossed over, so a box without ink leaves high below low and gives a
        // height of 0. Rows are probed one by one because the height is what is measured; every
        // second column is enough.
        float low = box.yMax(), high = box.yMin();
        for (float y = box.yMin(); y < box.yMax(); y += 1.0f)
            for (float x = box.xMin(); x < box.xMax(); x += 2.0f)
                if (At(x, y) != Background()) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
        return high > low ? high - low : 0.0f;
    };
    SceneObject* canvas = MakeCanvas("Hud", 0);
    Label(canvas, "H", { 0.0f, 0.0f, 400.0f, 400.0f }, 60)->SetAlignment(UI::TextAnchor::MiddleCenter);
    Draw();
    const float plain = inkHeight({ 0.0f, 0.0f, 400.0f, 400.0f });
    // A missing or tiny letter would make the ratio below meaningless.
    ASSERT_GT(plain, 20.0f);
    canvas->AddComponent<UI::CanvasScaler>()->SetScaleFactor(2.0f);
    canvas->GetComponent<UI::Canvas>()->UpdateLayout();
    Draw();
    // The canvas's 400 units now span 800 pixels, so the probed box doubles too. The tolerance
    // allows for glyph edges falling on different pixel rows.
    EXPECT_NEAR(inkHeight({ 0.0f, 0.0f, 800.0f, 800.0f }) / plain, 2.0f, 0.15f) << "twice as tall at scale factor 2";
    DestroyImmediate(canvas);

    // A long text at a large size overflows its rectangle unless it fits itself to it.
    canvas = MakeCanvas("Hud", 0);
    const Rect place { 700.0f, 500.0f, 500.0f, 120.0f };
    UI::Text* text = Label(canvas, "Ride the bus to the next stop", place, 90);
    Draw();
    const int inside = InkIn(place);
    // The rectangle's corner (700, 500) has even coordinates, so its probes are among those of the
    // full screen and the difference is exactly the ink outside.
    const int outside = InkIn(FullScreen) - inside;
    EXPECT_GT(outside, 100) << "too large: it wraps beyond the rectangle";
    text->SetResizeTextForBestFit(true);
    Draw();
    EXPECT_GT(InkIn(place), 100);
    // The check before makes sure there is text at all; an empty picture would also have no ink
    // outside.
    EXPECT_EQ(InkIn(FullScreen) - InkIn(place), 0) << "fitted: all of it inside";
}

TEST_F(CanvasDrawerTest, AFilledImageShowsOnlyItsFilledPart)
{
    SceneObject* canvas = MakeCanvas("Hud", 0);
    UI::Image* image = Box(canvas, "Gauge", { 800.0f, 400.0f, 400.0f, 400.0f }, Red);
    using Method = UI::Image::FillMethod;
    struct Case {
        const char* what;
        Method method;
        // What the number means depends on the method: 0 is the left edge for Horizontal but the
        // bottom for Vertical and Radial360, where 2 is the top.
        int origin;
        bool clockwise;
        float amount;
        // Points are fractions of the image, measured from its lower left corner, and kept off the
        // cutting edge so that smoothing there cannot matter.
        std::vector<Vector2> shown;
        std::vector<Vector2> hidden;
    };
    // Clockwise from the bottom goes to the left first, so a quarter pie is the lower left
    // quarter, and the other way round it is the lower right. Three quarters clockwise from the
    // top leave out only the upper left. Radial90 turns about the corner from the left edge, so
    // half of it lies above the diagonal; Radial180 turns about the middle of the bottom edge, so
    // half of it is the left side.
    const std::vector<Case> cases = {
        { "half from the left", Method::Horizontal, 0, true, 0.5f, { { 0.1f, 0.5f }, { 0.45f, 0.9f } }, { { 0.55f, 0.5f }, { 0.9f, 0.1f } } },
        { "half from the right", Method::Horizontal, 1, true, 0.5f, { { 0.6f, 0.5f } }, { { 0.4f, 0.5f } } },
        { "a quarter from the bottom", Method::Vertical, 0, true, 0.25f, { { 0.5f, 0.1f } }, { { 0.5f, 0.4f } } },
        { "a quarter pie clockwise from the bottom", Method::Radial360, 0, true, 0.25f, { { 0.25f, 0.25f } },
            { { 0.75f, 0.25f }, { 0.75f, 0.75f }, { 0.25f, 0.75f } } },
        { "a quarter pie the other way", Method::Radial360, 0, false, 0.25f, { { 0.75f, 0.25f } }, { { 0.25f, 0.25f }, { 0.25f, 0.75f } } },
        { "three quarters from the top, clockwise", Method::Radial360, 2, true, 0.75f,
            { { 0.75f, 0.75f }, { 0.75f, 0.25f }, { 0.25f, 0.25f } }, { { 0.25f, 0.75f } } },
        { "half a quarter circle from the lower left corner", Method::Radial90, 0, true, 0.5f, { { 0.2f, 0.8f } }, { { 0.8f, 0.2f } } },
        { "half a half circle from the bottom edge", Method::Radial180, 0, true, 0.5f, { { 0.25f, 0.25f } }, { { 0.75f, 0.25f } } },
        { "nothing at 0", Method::Radial360, 0, true, 0.0f, {}, { { 0.5f, 0.5f }, { 0.25f, 0.25f } } },
    };
    // Maps a fraction to a pixel of the image: (0.25, 0.25) becomes (900, 500).
    auto at = [&](Vector2 normalized) { return At(800.0f + 400.0f * normalized.x, 400.0f + 400.0f * normalized.y); };
    image->SetType(UI::Image::Type::Filled);
    for (const Case& c : cases) {
        // One image is reused, so all four settings are written for every row and nothing carries
        // over from the row before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Draw();
        for (Vector2 p : c.shown)
            EXPECT_EQ(at(p), Byte(Red)) << c.what << " at " << p.x << ", " << p.y;
        for (Vector2 p : c.hidden)
            EXPECT_EQ(at(p), Background()) << c.what << " at " << p.x << ", " << p.y;
    }
    // The last row left the fill amount at 0, so the image would be invisible if a Simple image
    // still paid attention to it.
    image->SetType(UI::Image::Type::Simple);
    Draw();
    EXPECT_EQ(at({ 0.9f, 0.9f }), Byte(Red)) << "only a Filled image is cut";
}

TEST_F(CanvasDrawerTest, AMaskClipsWhatLiesBelowIt)
{
    SceneObject* canvas = MakeCanvas("Hud", 0);
    UI::Image* window = Box(canvas, "Window", { 100.0f, 100.0f, 200.0f, 200.0f }, Green);
    auto* mask = window->GetSceneObject()->AddComponent<UI::Mask>();
    // Content is placed in Window's units, so it covers 150 to 550 on screen both ways, while the
    // mask ends at 300. That leaves (120, 120) to the mask's graphic alone and puts (320, 250) and
    // (250, 320) in the clipped part.
    Box(window->GetSceneObject(), "Content", { 50.0f, 50.0f, 400.0f, 400.0f }, Red);
    Box(canvas, "Beside", { 400.0f, 100.0f, 100.0f, 100.0f }, Blue);
    Draw();
    EXPECT_EQ(At(120, 120), Byte(Green)) << "the mask's own graphic";
    EXPECT_EQ(At(250, 250), Byte(Red)) << "the content inside the mask";
    EXPECT_EQ(At(320, 250), Background()) << "the content clipped to the right";
    EXPECT_EQ(At(250, 320), Background()) << "the content clipped above";
    EXPECT_EQ(At(450, 150), Byte(Blue)) << "a sibling after the mask is not clipped";
    // Hiding the graphic must not switch the mask off: the content inside it is still drawn.
    mask->SetShowMaskGraphic(false);
    Draw();
    EXPECT_EQ(At(120, 120), Background()) << "the mask's graphic hidden";
    EXPECT_EQ(At(250, 250), Byte(Red));
}

TEST_F(CanvasDrawerTest, ButtonsAndTogglesShowTheirStateOnTheirGraphics)
{
    SceneObject* canvas = MakeCanvas("Hud", 0);
    // A known black behind the button makes half-transparent tints predictable; over other content
    // the result would depend on what shows through.
    Box(canvas, "Backdrop", FullScreen, Black);
    UI::Image* face = Box(canvas, "Play", { 800.0f, 400.0f, 200.0f, 100.0f }, White);
    auto* button = face->GetSceneObject()->AddComponent<UI::Button>();
    // The button takes the image on its own object as the graphic to tint, without being told.
    ASSERT_EQ(button->targetGraphic(), face);
    // A white graphic over black under the tint: its red channel.
    auto level = [](Color tint) { return 255.0f * tint.r * tint.a; };

    Draw();
    EXPECT_EQ(At(900, 450), Byte(White)) << "normal";
    UI::PointerEventData data;
    button->OnPointerDown(data);
    Draw();
    EXPECT_NEAR(At(900, 450).r, level(Render::CanvasDrawer::PressedTint), 1.5f) << "pressed: darker";
    // The press is released first, so the next picture shows the disabled state and not a mixture
    // of the two.
    button->OnPointerUp(data);
    button->SetInteractable(false);
    Draw();
    EXPECT_NEAR(At(900, 450).r, level(Render::CanvasDrawer::DisabledTint), 1.5f) << "not interactable: grey, half transparent";
    button->SetInteractable(true);
    button->SetEnabled(false);
    Draw();
    EXPECT_NEAR(At(900, 450).r, level(Render::CanvasDrawer::DisabledTint), 1.5f) << "a disabled button";
    button->SetEnabled(true);
    auto* group = canvas->AddComponent<UI::CanvasGroup>();
    // The group sits on the canvas above the button, whose own flag stays on, so the state has to
    // be gathered from the ancestors.
    group->SetInteractable(false);
    Draw();
    EXPECT_NEAR(At(900, 450).r, level(Render::CanvasDrawer::DisabledTint), 1.5f) << "a group turns interaction off";
    group->SetInteractable(true);
    Draw();
    EXPECT_EQ(At(900, 450), Byte(White));

    // A toggle's check mark shows while on; its background shows the toggle's state.
    UI::Image* background = Box(canvas, "Sound", { 100.0f, 100.0f, 200.0f, 200.0f }, White);
    auto* toggle = background->GetSceneObject()->AddComponent<UI::Toggle>();
    // The check covers 150 to 250 on screen, the background 100 to 300. So (200, 200) shows the
    // mark when it is drawn, and (120, 120) always shows the background.
    UI::Image* check = Box(background->GetSceneObject(), "Check", { 50.0f, 50.0f, 100.0f, 100.0f }, Green);
    toggle->SetGraphic(check);
    Draw();
    EXPECT_EQ(At(200, 200), Byte(Green)) << "on";
    // The mark's own object and image are left as they are; being the graphic of a toggle that is
    // off is enough to hide it.
    toggle->SetIsOn(false);
    Draw();
    EXPECT_EQ(At(200, 200), Byte(White)) << "off: the check mark is not drawn";
    toggle->SetInteractable(false);
    Draw();
    EXPECT_NEAR(At(120, 120).r, level(Render::CanvasDrawer::DisabledTint), 1.5f) << "a disabled toggle greys its background";
}

TEST_F(CanvasDrawerTest, AWorldSpaceCanvasShowsThroughTheCamera)
{
    SceneObject* sign = MakeCanvas("Sign", 0, UI::RenderMode::WorldSpace);
    // Two units wide and high around (2, 1), the sign covers x 1 to 3 and y 0 to 2. The probes sit
    // 0.1 inside two opposite corners and 0.1 outside the right edge.
    sign->GetTransform()->SetPosition({ 2.0f, 1.0f, 0.0f });
    sign->GetRectTransform()->SetSizeDelta({ 2.0f, 2.0f });
    Child(sign, "Face", { 0.0f, 0.0f, 2.0f, 2.0f })->AddComponent<UI::Image>()->SetColor(Red);
    Draw();
    EXPECT_EQ(AtWorld(2.0f, 1.0f), Byte(Red));
    EXPECT_EQ(AtWorld(1.1f, 0.1f), Byte(Red));
    EXPECT_EQ(AtWorld(2.9f, 1.9f), Byte(Red));
    EXPECT_EQ(AtWorld(3.1f, 1.0f), Background());
    EXPECT_EQ(AtWorld(0.0f, 0.0f), Background());

    // The sign's centre moves to the middle of the screen. It reaches one unit to either side, so
    // 1.1 units to the right is already background.
    camera->GetTransform()->SetPosition({ 2.0f, 1.0f, -10.0f });
    Draw();
    EXPECT_EQ(At(960, 540), Byte(Red)) << "the camera moved onto it";
    EXPECT_EQ(At(960 + 1.1f * PixelsPerUnit, 540), Background());

    DestroyImmediate(camera->GetSceneObject());
    Draw();
    EXPECT_EQ(At(960, 540), Background()) << "no camera, no world-space canvas";
}

TEST_F(CanvasDrawerTest, ASteadyFrameAllocatesNothing)
{
    // Without a working counter the zero expected at the end would say nothing, so the test is
    // skipped.
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is off under the sanitizers";
    WorldPicture("Road");
    SceneObject* hud = MakeCanvas("Hud", 0);
    // The alpha runs the whole HUD through the group's fading, not only a single widget.
    hud->AddComponent<UI::CanvasGroup>()->SetAlpha(0.8f);
    for (int i = 0; i < 20; ++i)
        Box(hud, "Piece" + std::to_string(i), { 50.0f * i, 50.0f, 40.0f, 40.0f }, Green);
    UI::Image* gauge = Box(hud, "Gauge", { 100.0f, 300.0f, 200.0f, 200.0f }, Red);
    gauge->SetType(UI::Image::Type::Filled);
    // A partial amount is needed so that the gauge is actually cut rather than drawn whole or not
    // at all.
    gauge->SetFillAmount(0.4f);
    UI::Image* window = Box(hud, "Window", { 400.0f, 300.0f, 200.0f, 200.0f }, Blue);
    window->GetSceneObject()->AddComponent<UI::Mask>();
    Label(window->GetSceneObject(), "Score 12", { 0.0f, 0.0f, 200.0f, 100.0f }, 30);
    // Size 80 is too large for 300 by 60, so fitting has real work to do. It must manage that
    // without allocating too.
    Label(hud, "Ride the bus to the next stop", { 700.0f, 300.0f, 300.0f, 60.0f }, 80)->SetResizeTextForBestFit(true);
    auto* button = Box(hud, "Play", { 1100.0f, 300.0f, 200.0f, 100.0f }, White)->GetSceneObject()->AddComponent<UI::Button>();
    UI::PointerEventData data;
    // The button is never released, so it is drawn with its pressed tint.
    button->OnPointerDown(data);
    SceneObject* sign = MakeCanvas("Sign", 0, UI::RenderMode::WorldSpace);
    sign->GetRectTransform()->SetSizeDelta({ 2.0f, 2.0f });
    Child(sign, "Face", { 0.0f, 0.0f, 2.0f, 2.0f })->AddComponent<UI::Image>()->SetColor(Red);

    // Building the scene and its names allocates freely; only the draw measured here has to get by
    // without.
    EXPECT_EQ(AllocationsOfASteadyDraw(), 0u);
}

} // namespace
