// The scroll rect's normalized position moves its content within the viewport.
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

// Hangs content 400 tall from the top of a view 100 tall and checks where the scroll position puts
// it. Position 1 shows the top and 0 the bottom, so the content moves over the 300 units by which
// it exceeds the view.
TEST_F(UiTest, NormalizedPositionOneShowsTheTopAndZeroTheBottom)
{
    Engine::RectTransform* view = MakeRect("View", MakeCanvas("Canvas"), { 0, 0, 200, 100 });
    auto* scroll = view->GetSceneObject()->AddComponent<UI::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::RectTransform* content = Engine::SceneObject::CreateChild("Content", view, Engine::TransformKind::Rect)->GetRectTransform();
    // Stretches across the view and hangs from its top edge, so the size delta's 400 is the full
    // height.
    content->SetAnchorMin({ 0, 1 });
    content->SetAnchorMax({ 1, 1 });
    content->SetPivot({ 0.5f, 1 });
    content->SetSizeDelta({ 0, 400 });
    scroll->SetContent(content);

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "content hung from the top";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->ScreenRect().yMin(), 0.0f, 1e-3f) << "its bottom at the view's bottom";
    // Half of 300 is hidden below: the content runs from -150 to 250.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->ScreenRect().yMax(), 250.0f, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->ScreenRect().xMin(), 0.0f, 1e-3f) << "the horizontal axis is off";
}

} // namespace
