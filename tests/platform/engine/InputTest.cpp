/*
 * Checks how queued pointer and key input is handed out frame by frame. The Queue calls only line
 * events up; BeginFrame moves the next batch into the state that the Get queries and
 * FramePointerEvents read, so a test queues, begins a frame and then looks. That state is static,
 * so the fixture clears it around each test. Key names and their parser are tested without the
 * fixture, as they need no input state.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// Reduces the current frame's events to their phases, in queue order, so that a test can compare a
// whole frame with one list.
std::vector<PointerPhase> Phases()
{
    std::vector<PointerPhase> phases;
    for (const PointerEvent& event : Input::FramePointerEvents()) {
        phases.push_back(event.phase);
    }
    return phases;
}

} // namespace

TEST_F(InputTest, TapLandsOverTwoFrames)
{
    Input::QueuePointerDown(10, 20);
    // Both edges wait in the queue before any frame runs, as in a tap shorter than a frame. The
    // frame that takes the down leaves the up for the next one, so the press is seen as held for
    // one frame.
    Input::QueuePointerUp(10, 20);
    EXPECT_FALSE(Input::GetPointerDown()); // nothing before the frame takes it

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Phases(), std::vector<PointerPhase> { PointerPhase::Down });

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Phases(), std::vector<PointerPhase> { PointerPhase::Up });

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_TRUE(Input::FramePointerEvents().empty());
    // The position outlives its events: this frame has none, yet the last point still reads.
    EXPECT_EQ(Input::PointerPosition().x, 10.0f);
    EXPECT_EQ(Input::PointerPosition().y, 20.0f);
}

TEST_F(InputTest, MovesTravelWithTheirFrameInQueueOrder)
{
    Input::QueuePointerDown(1, 1);
    Input::QueuePointerMove(2, 2);
    Input::QueuePointerMove(3, 4);
    Input::QueuePointerUp(5, 6);
    Input::QueuePointerMove(7, 8);

    // The batch stops in front of the up, as its down is in the same frame. Index 2 is thus the
    // second move, (3, 4), which also sets the position.
    Input::BeginFrame();
    EXPECT_EQ(Phases(), (std::vector<PointerPhase> { PointerPhase::Down, PointerPhase::Move, PointerPhase::Move }));
    EXPECT_EQ(Input::FramePointerEvents()[2].x, 3.0f);
    EXPECT_EQ(Input::PointerPosition().y, 4.0f);
    EXPECT_TRUE(Input::GetPointer());

    Input::BeginFrame();
    EXPECT_EQ(Phases(), (std::vector<PointerPhase> { PointerPhase::Up, PointerPhase::Move }));
    EXPECT_EQ(Input::PointerPosition().x, 7.0f);
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTest, AtMostOneDownAndOneUpPerFrame)
{
    Input::QueuePointerDown(0, 0);
    Input::BeginFrame();

    // Release and press again in one frame: both show, and the pointer is held again.
    Input::QueuePointerUp(0, 0);
    Input::QueuePointerDown(9, 9);
    Input::QueuePointerDown(9, 9);
    // Up before down fits in one frame, whereas a down followed by its up needs two: here both
    // edges can be reported and the frame still ends in the held state.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Phases(), (std::vector<PointerPhase> { PointerPhase::Up, PointerPhase::Down }));

    // The second down waited for this frame.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(InputTest, KeyIsDownOnlyInTheFrameThatTakesIt)
{
    Input::QueueKey(KeyCode::Escape);
    // Back shares the frame with the Escape queued before it. In the reverse order the Escape has
    // to wait, because a Back already reads as Escape.
    Input::QueueKey(KeyCode::Back);
    Input::QueueKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));

    // The second press of the same key is its own frame.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // None is what an unknown name parses to and Count is the bound of the enum; both may be asked
    // for and read as not down.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Count));
}

TEST_F(InputTest, TheDeviceBackButtonReadsAsEscape)
{
    Input::QueueKey(KeyCode::Back);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetBackKeyDown());

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetBackKeyDown());

    // Back then Escape before one frame: two presses of Escape, one per frame.
    Input::QueueKey(KeyCode::Back);
    Input::QueueKey(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Input::BeginFrame();
    // Only the Escape press is left for this frame, so Back is false: the mapping runs from Back
    // to Escape, not the other way round.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));
}

TEST_F(InputTest, ResetDropsQueuedAndCurrentInput)
{
    Input::QueuePointerDown(1, 1);
    Input::QueueKey(KeyCode::Space);
    Input::BeginFrame();
    Input::QueuePointerUp(1, 1);
    Input::QueueKey(KeyCode::Space);
    // Input now sits in two places: the frame has taken a down and a Space, and an up and another
    // Space are still queued. Reset has to clear both.
    Input::Reset();
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    // A new frame would bring out anything that had stayed in the queue.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(Input::PointerPosition().x, 0.0f);
}

TEST(KeyCodeNames, ParseIgnoresCaseAndRoundTripsEveryName)
{
    struct Case {
        const char* name;
        KeyCode key;
    };
    const Case cases[] = { { "back", KeyCode::Back }, { "Escape", KeyCode::Escape }, { "esc", KeyCode::Escape },
        { "RETURN", KeyCode::Return }, { "enter", KeyCode::Return }, { "space", KeyCode::Space }, { "F12", KeyCode::F12 },
        { "f1", KeyCode::F1 }, { "7", KeyCode::Alpha7 }, { "q", KeyCode::Q }, { "", KeyCode::None }, { "warp", KeyCode::None } };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseKeyCode(c.name), c.key) << c.name;
    }
    // A key added before Count without a name that parses back to it fails here.
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        KeyCode key = static_cast<KeyCode>(i);
        EXPECT_EQ(ParseKeyCode(KeyCodeName(key)), key) << KeyCodeName(key);
    }
}
