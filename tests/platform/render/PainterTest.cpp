// The painter's half-transparent fills, which it blends on the software surface itself: over what
// was drawn before them, within the clip, in the proportion of their alpha.
#include "platform/render/OffscreenTarget.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using namespace Engine;

class PainterTest : public EngineTest { };

TEST_F(PainterTest, AHalfTransparentFillBlendsOverWhatCameBeforeWithinTheClip)
{
    Render::OffscreenTarget target(192, 108); // a tenth of the engine's screen: 10 points a pixel
    ASSERT_TRUE(target.ok()) << target.error();
    Render::Painter& painter = target.painter();
    painter.BeginFrame(Color::Black());
    painter.FillRect(Rect(0.0f, 0.0f, 960.0f, 1080.0f), { 1.0f, 1.0f, 1.0f, 1.0f }); // the left half white
    painter.PushClip(Rect(0.0f, 0.0f, 1920.0f, 540.0f)); // the lower half
    painter.FillRect(Rect(0.0f, 0.0f, 1920.0f, 1080.0f), { 1.0f, 0.0f, 0.0f, 0.25f });
    painter.PopClip();

    struct Probe {
        int x, y;
        Color32 expected;
        const char* what;
    };
    const Probe probes[] = {
        { 20, 20, { 255, 191, 191, 255 }, "a quarter red over white" },
        { 150, 20, { 64, 0, 0, 255 }, "a quarter red over black" },
        { 20, 80, { 255, 255, 255, 255 }, "above the clip: white kept" },
        { 150, 80, { 0, 0, 0, 255 }, "above the clip: black kept" },
    };
    for (const Probe& probe : probes) {
        const Color32 at = target.PixelAt(probe.x, probe.y);
        EXPECT_NEAR(at.r, probe.expected.r, 1) << probe.what;
        EXPECT_NEAR(at.g, probe.expected.g, 1) << probe.what;
        EXPECT_NEAR(at.b, probe.expected.b, 1) << probe.what;
        EXPECT_EQ(at.a, 255) << probe.what;
    }
}

} // namespace
