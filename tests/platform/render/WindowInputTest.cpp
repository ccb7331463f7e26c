// The window's events as the engine's input: the mouse and the first finger are the pointer in
// screen pixels (origin lower left), further fingers are touches from 1, the mouse events made up
// from touches do not count twice, Escape and the Android back key are the back key, and closing
// the window asks for the end. Events are handed in directly: no display is needed.
#include "platform/engine/Input.h"
#include "platform/render/WindowInput.h"
#include "tests/support/EngineFixture.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace {

using Engine::Input;
using Engine::PointerPhase;

class WindowInputTest : public EngineTest {
protected:
    // The window of 1280 x 720 shows the default screen of 1920 x 1080.
    void Send(const SDL_Event& event) { input.Handle(event, 1280, 720); }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event event {};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event {};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Key(SDL_Scancode code)
    {
        SDL_Event event {};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        return event;
    }

    Render::WindowInput input;
};

TEST_F(WindowInputTest, TheMouseIsThePointerInScreenPixelsFromTheLowerLeft)
{
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    Send(Mouse(SDL_MOUSEMOTION, 100, 700));
    Send(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
    Tick();
    ASSERT_EQ(Input::FramePointerEvents().size(), 2u);
    EXPECT_EQ(Input::FramePointerEvents()[0].phase, PointerPhase::Down);
    EXPECT_FLOAT_EQ(Input::FramePointerEvents()[0].x, 960.0f);
    EXPECT_FLOAT_EQ(Input::FramePointerEvents()[0].y, 540.0f);
    EXPECT_EQ(Input::FramePointerEvents()[1].phase, PointerPhase::Move);
    EXPECT_FLOAT_EQ(Input::FramePointerEvents()[1].x, 150.0f);
    EXPECT_FLOAT_EQ(Input::FramePointerEvents()[1].y, 30.0f);
    Tick();
    ASSERT_EQ(Input::FramePointerEvents().size(), 1u);
    EXPECT_EQ(Input::FramePointerEvents()[0].phase, PointerPhase::Up);
    EXPECT_FLOAT_EQ(Input::FramePointerEvents()[0].x, 0.0f);
    EXPECT_FLOAT_EQ(Input::FramePointerEvents()[0].y, 1080.0f);
}

TEST_F(WindowInputTest, ATapOnATouchScreenCountsOnceAndFurtherFingersAreTouches)
{
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_TOUCH_MOUSEID)); // made up from the finger
    Send(Finger(SDL_FINGERDOWN, 9, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERMOTION, 9, 0.3f, 0.5f));
    Send(Finger(SDL_FINGERMOTION, 9, 0.75f, 0.5f));
    input.Flush();
    Tick();
    ASSERT_TRUE(Input::GetPointerDown());
    EXPECT_FLOAT_EQ(Input::PointerPosition().x, 960.0f);
    EXPECT_FLOAT_EQ(Input::PointerPosition().y, 810.0f);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, Engine::TouchPhase::Began);
    Tick();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, Engine::TouchPhase::Moved) << "the two moves make one";
    EXPECT_FLOAT_EQ(Input::GetTouch(1).x, 1440.0f);
    Tick();
    EXPECT_EQ(Input::GetTouch(1).phase, Engine::TouchPhase::Stationary);

    Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    Send(Mouse(SDL_MOUSEBUTTONUP, 640, 180, SDL_TOUCH_MOUSEID));
    Tick();
    EXPECT_TRUE(Input::GetPointerUp());
    // The next finger down is the pointer again.
    Send(Finger(SDL_FINGERDOWN, 11, 0.0f, 1.0f));
    Tick();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_FLOAT_EQ(Input::PointerPosition().y, 0.0f);
    EXPECT_FALSE(log.Contains("Input:")) << "no touch event was refused";
}

TEST_F(WindowInputTest, EscapeAndTheAndroidBackKeyAreTheBackKeyAndClosingAsksForTheEnd)
{
    for (SDL_Scancode code : { SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK }) {
        Send(Key(code));
        Tick();
        EXPECT_TRUE(Input::GetBackKeyDown()) << SDL_GetScancodeName(code);
    }
    Send(Key(SDL_SCANCODE_SPACE));
    Tick();
    EXPECT_FALSE(Input::GetBackKeyDown());
    EXPECT_FALSE(input.closeRequested());

    SDL_Event close {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Send(close);
    EXPECT_TRUE(input.closeRequested());
    Render::WindowInput other;
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    other.Handle(quit, 1280, 720);
    EXPECT_TRUE(other.closeRequested());
}

} // namespace
