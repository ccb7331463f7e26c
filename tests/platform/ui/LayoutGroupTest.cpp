// Layout groups place their children; the event system lays out before its hit tests.
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;

// Places children through horizontal and vertical layout groups and compares their screen
// rectangles with sizes worked out by hand. MakeGroup builds a padded, spaced group on a canvas,
// the tests add children, and a tick or tap runs the layout before anything is read. ExpectRect
// compares position and size within a thousandth, since shared widths are seldom whole numbers.
// Screen y grows upwards, so the first child of a column has the largest y.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_NEAR(actual.xMin(), expected.xMin(), 1e-3f) << what;
    EXPECT_NEAR(actual.yMin(), expected.yMin(), 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class LayoutGroupTest : public UiTest {
protected:
    // A group over `area` with padding 5 and spacing 10.
    template <class Group>
    Engine::RectTransform* MakeGroup(Rect area)
    {
        // Makes a canvas of its own on each call, so the area is given in that canvas's units.
        Engine::RectTransform* row = MakeRect("Row", MakeCanvas("Canvas"), area);
        auto* group = row->GetSceneObject()->template AddComponent<Group>();
        group->SetSpacing(10);
        group->SetPadding({ 5, 5, 5, 5 });
        return row;
    }
};

TEST_F(LayoutGroupTest, ARowSharesItsWidthOutInOrderAndSkipsInactiveChildren)
{
    Engine::RectTransform* row = MakeGroup<UI::HorizontalLayoutGroup>({ 100, 500, 340, 60 });
    Engine::RectTransform* a = MakeRect("A", row);
    Engine::RectTransform* hidden = MakeRect("Hidden", row);
    Engine::RectTransform* b = MakeRect("B", row);
    Engine::RectTransform* c = MakeRect("C", row);
    // Deactivated before the layout runs. It takes neither a share of the width nor a gap; counted
    // in, it would leave four shares and three gaps.
    hidden->GetSceneObject()->SetActive(false);
    Tick();

    // Inner width 330 (padding 5 a side) less two gaps of 10, shared by three.
    float width = (340.0f - 10.0f - 20.0f) / 3.0f;
    ExpectRect(a->ScreenRect(), { 105, 505, width, 50 }, "A");
    // The width is 310 / 3 = 103.33, so B starts at 218.33 and C at 331.67. C ends at 435, which
    // is the row's right edge 440 less the padding.
    ExpectRect(b->ScreenRect(), { 105 + width + 10, 505, width, 50 }, "B");
    ExpectRect(c->ScreenRect(), { 105 + 2 * (width + 10), 505, width, 50 }, "C");
}

TEST_F(LayoutGroupTest, APreferredSizeIsKeptAndTheOthersShareTheRest)
{
    Engine::RectTransform* column = MakeGroup<UI::VerticalLayoutGroup>({ 0, 0, 200, 310 });
    Engine::RectTransform* top = MakeRect("Top", column);
    Engine::RectTransform* fixed = MakeRect("Fixed", column);
    Engine::RectTransform* bottom = MakeRect("Bottom", column);
    auto* element = fixed->GetSceneObject()->AddComponent<UI::LayoutElement>();
    element->SetPreferredHeight(100);
    // The width works across the column's direction, so it takes nothing from the others' heights;
    // it only keeps this child from filling the inner width.
    element->SetPreferredWidth(50);
    column->GetSceneObject()->GetComponent<UI::VerticalLayoutGroup>()->SetChildAlignment(UI::TextAnchor::UpperCenter);
    Tick();

    // Inner 190 x 300; 300 - 100 - 20 = 180, 90 each; top to bottom.
    ExpectRect(top->ScreenRect(), { 5, 215, 190, 90 }, "Top");
    // Across: 5 + (190 - 50) / 2 = 75. Down: the inner top is 305, Top takes 215 to 305, a gap of
    // 10 follows, and 100 units from 205 end at 105.
    ExpectRect(fixed->ScreenRect(), { 75, 105, 50, 100 }, "Fixed, centred across");
    ExpectRect(bottom->ScreenRect(), { 5, 5, 190, 90 }, "Bottom");
}

TEST_F(LayoutGroupTest, AButtonInARowIsClickedAtItsLaidOutPlaceInTheFrameItIsMade)
{
    Engine::RectTransform* row = MakeGroup<UI::HorizontalLayoutGroup>({ 0, 0, 420, 60 });
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    // The buttons are given an empty rectangle, so a hit can only come from the place the group
    // gives them.
    MakeButton("First", row, {}, first);
    MakeButton("Second", row, {}, second);

    // Laid out: First 5..205, Second 215..415 (x), 5..55 (y). The tap's down comes in the first
    // frame, before any late-frame layout.
    Tap({ 300, 30 });
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(*second, 1);
    // x 210 lies between First's end at 205 and Second's start at 215. The sum staying at 1 shows
    // that neither button was clicked.
    Tap({ 210, 30 });
    EXPECT_EQ(*first + *second, 1) << "the gap between them";
}

} // namespace
