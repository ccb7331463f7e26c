// Values of the UI graphics that the fade and the panels set: group alpha down the hierarchy,
// graphic alpha, image fill, text alignment by grid position.
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::SceneObject;
using Engine::TransformKind;

// Checks values that UI graphics work out from what is set on them, without a canvas or pointer
// input. The scene objects are made directly with rect transforms, and the results are read
// straight after the setters, with no tick between.
class GraphicValuesTest : public EngineTest { };

TEST_F(GraphicValuesTest, GroupAlphasMultiplyDownToTheFirstGroupThatIgnoresThoseAbove)
{
    SceneObject* root = SceneObject::Create("Root", TransformKind::Rect);
    SceneObject* middle = SceneObject::CreateChild("Middle", root->GetTransform(), TransformKind::Rect);
    SceneObject* leaf = SceneObject::CreateChild("Leaf", middle->GetTransform(), TransformKind::Rect);
    EXPECT_FLOAT_EQ(UI::CanvasGroup::EffectiveAlpha(*leaf), 1.0f) << "no group: fully shown";

    auto* top = root->AddComponent<UI::CanvasGroup>();
    auto* inner = middle->AddComponent<UI::CanvasGroup>();
    top->SetAlpha(0.5f);
    inner->SetAlpha(0.4f);
    // The alphas on the way from the leaf to the root are multiplied: 0.4 x 0.5 = 0.2.
    EXPECT_FLOAT_EQ(UI::CanvasGroup::EffectiveAlpha(*leaf), 0.2f);

    // The walk up stops at this group, so the root's 0.5 no longer counts and 0.4 is left.
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(UI::CanvasGroup::EffectiveAlpha(*leaf), 0.4f);
    // Disabling the group drops its ignore flag along with its alpha, so the walk reaches the root
    // again and gives 0.5.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(UI::CanvasGroup::EffectiveAlpha(*leaf), 0.5f) << "a disabled group counts for nothing";

    // A NaN passes through a plain comparison clamp unnoticed and would spread to every product
    // below, so it is stored as 0.
    top->SetAlpha(std::nanf(""));
    EXPECT_FLOAT_EQ(top->alpha(), 0.0f);
}

TEST_F(GraphicValuesTest, GraphicAlphaKeepsTheColourAndImageShowsItsFillOnlyWhenFilled)
{
    auto* image = SceneObject::Create("Image", TransformKind::Rect)->AddComponent<UI::Image>();
    image->SetColor({ 0.2f, 0.4f, 0.6f, 1.0f });
    // Alpha is clamped to the range 0 to 1, so 1.5 is stored as 1, and red, green and blue stay as
    // they were.
    image->SetAlpha(1.5f);
    EXPECT_EQ(image->color(), (UI::Color { 0.2f, 0.4f, 0.6f, 1.0f }));
    image->SetAlpha(0.25f);
    EXPECT_EQ(image->color(), (UI::Color { 0.2f, 0.4f, 0.6f, 0.25f }));

    // The amount is stored even while the type ignores it: switching to Filled below shows 0.3
    // without setting it again.
    image->SetFillAmount(0.3f);
    EXPECT_FLOAT_EQ(image->shownFraction(), 1.0f) << "a simple image shows whole";
    image->SetType(UI::Image::Type::Filled);
    image->SetFillMethod(UI::Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->shownFraction(), 0.3f);
    image->SetFillAmount(-2.0f);
    EXPECT_FLOAT_EQ(image->shownFraction(), 0.0f);
}

TEST_F(GraphicValuesTest, TextAlignmentByGridPositionReadsRowByRowFromTheTop)
{
    auto* text = SceneObject::Create("Text", TransformKind::Rect)->AddComponent<UI::Text>();
    // The position is row x 3 + column, rows from the top. 4 is row 1, column 1; 2 is row 0,
    // column 2; 6 is row 2, column 0.
    text->SetAlignment(4);
    EXPECT_EQ(text->alignment(), UI::TextAnchor::MiddleCenter);
    text->SetAlignment(2);
    EXPECT_EQ(text->alignment(), UI::TextAnchor::UpperRight);
    text->SetAlignment(6);
    EXPECT_EQ(text->alignment(), UI::TextAnchor::LowerLeft);
    // 9 and -1 are just outside the grid on either side. Each is logged once and leaves the
    // alignment at LowerLeft from the call before.
    text->SetAlignment(9);
    text->SetAlignment(-1);
    EXPECT_EQ(text->alignment(), UI::TextAnchor::LowerLeft);
    EXPECT_EQ(log.Count("grid position from 0 to 8"), 2u);
}

} // namespace
