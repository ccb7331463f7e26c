// A UI frame without input allocates nothing: the canvas layout, the layout groups and the event
// system run every frame.
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

// Builds a scaled canvas with a row of twenty buttons, taps one and ticks five times, then counts
// allocations over 120 further ticks and expects none. The counter runs only between Start and
// Stop, so the set-up and the warm-up stay outside the count.
TEST_F(UiTest, AnIdleUiFrameAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetSceneObject()->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    Engine::RectTransform* row = MakeRect("Row", canvas, { 0, 0, 800, 100 });
    row->GetSceneObject()->AddComponent<UI::HorizontalLayoutGroup>()->SetSpacing(10);
    auto clicks = std::make_shared<int>(0);
    for (int i = 0; i < 20; ++i) {
        UI::Button* button = MakeButton("Button", row, {}, clicks);
        if (i % 4 == 0)
            button->GetSceneObject()->AddComponent<UI::LayoutElement>()->SetPreferredWidth(30);
    }
    Tap({ 10, 50 }); // warm the press path too
    // An assert rather than an expect: if the tap missed, the press path is still cold and the
    // count below would measure something else.
    ASSERT_EQ(*clicks, 1);
    // Ticks without input, so work left over from the set-up or the tap is done before the count
    // starts.
    for (int i = 0; i < 5; ++i)
        Tick();

    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 120; ++i)
        Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

} // namespace
