// The window: its size keeps the screen's aspect within 1280 pixels and the display, and a frame
// drawn on it reaches its surface. The drawing test runs on SDL's dummy video driver, which needs
// no display; it is skipped where SDL cannot open a window at all.
#include "platform/render/WindowTarget.h"
#include "tests/platform/render/RenderFixture.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace {

TEST(WindowTargetSize, KeepsTheScreensAspectWithinTheWidthAndTheDisplay)
{
    struct Case {
        int screenWidth, screenHeight, boundWidth, boundHeight;
        int width, height;
    };
    const Case cases[] = {
        { 1920, 1080, 0, 0, 1280, 720 },       // no bound known
        { 1920, 1080, 2560, 1440, 1280, 720 }, // a large display
        { 1920, 1080, 1000, 900, 1000, 563 },  // a narrow one
        { 1920, 1080, 1366, 540, 960, 540 },   // a low one
        { 1080, 1920, 1800, 900, 506, 900 },   // a portrait screen
        { 800, 600, 0, 0, 1280, 960 },         // a small screen is shown larger
        { 0, 0, 0, 0, 1280, 720 },             // a screen that is not ready: 16:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight) + " in "
            + std::to_string(c.boundWidth) + "x" + std::to_string(c.boundHeight));
        int width = 0;
        int height = 0;
        Render::WindowTarget::FitSize(c.screenWidth, c.screenHeight, c.boundWidth, c.boundHeight, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

class WindowTargetTest : public RenderTest { };

TEST_F(WindowTargetTest, AFrameDrawnOnTheWindowReachesItsSurface)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    {
        Render::WindowTarget window("test");
        if (!window.ok()) {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            GTEST_SKIP() << "no window: " << window.error();
        }
        // Within 1280 and the dummy display, of the screen's aspect.
        EXPECT_LE(window.width(), 1280);
        EXPECT_NEAR(window.width() * 1080.0 / 1920.0, window.height(), 1.0);
        ASSERT_TRUE(window.Prepare());
        Render::SceneRenderer scene;
        scene.Draw(window.painter());
        window.Present();
        SDL_Window* sdlWindow = SDL_GetWindowFromID(window.windowId());
        ASSERT_NE(sdlWindow, nullptr);
        SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow);
        ASSERT_NE(surface, nullptr);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(*static_cast<const Uint32*>(surface->pixels), surface->format, &r, &g, &b);
        EXPECT_EQ(Engine::Color32(r, g, b, 255), Background());
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window stops the video system it started";
}

} // namespace
