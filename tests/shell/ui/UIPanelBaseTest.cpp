// The sliding panel: the order of its calls, interruptions, the default slide, and a steady
// frame once shown.
#include "PanelFixture.h"

#include "platform/tween/Easing.h"
#include "platform/tween/Library.h"
#include "tests/support/AllocationCounter.h"

#include <sstream>

namespace ShellUiTests {

namespace {

using Action = Game::Base::UI::UIPanelBase::Action;

// Default stream formatting drops the decimals of whole floats, so (0.0f, -800.0f) becomes "(0,
// -800)", the form the expected call lists use.
std::string Text(Engine::Vector2 position)
{
    std::ostringstream text;
    text << "(" << position.x << ", " << position.y << ")";
    return text.str();
}

class UIPanelBaseTest : public PanelTest {
protected:
    // Activates the object last, so that the call list and the handlers are in place before any
    // hook that activation sets off. The panel writes through a pointer to _calls, which belongs
    // to the fixture and so outlives the test body.
    RecordingPanel* MakeRecorded()
    {
        RecordingPanel* panel = MakePanel<RecordingPanel>();
        panel->calls = &_calls;
        panel->OnStartShowPanel += [panel] { panel->Record("OnStartShowPanel"); };
        panel->OnStartHidePanel += [panel] { panel->Record("OnStartHidePanel"); };
        panel->OnPanelShownFully += [panel] { panel->Record("OnPanelShownFully"); };
        panel->GetSceneObject()->SetActive(true);
        return panel;
    }
    // A caller's action that records its name and the panel's position when it runs.
    Action Step(RecordingPanel* panel, const std::string& name)
    {
        // The position is read when the action runs, not when Step is called, which lets a test
        // tell a start action from a completion action by place.
        return Action([panel, name] { panel->Record(name + " at " + Text(Position(*panel))); });
    }

    std::vector<std::string> _calls;
};

TEST_F(UIPanelBaseTest, ShowAndHideMakeTheirCallsInOrder)
{
    RecordingPanel* panel = MakeRecorded();
    EXPECT_EQ(Position(*panel), kHidden) << "the creation hook puts the panel at its hidden position";
    // One act and the exact calls it must cause. A run of 0 checks the calls made before any frame
    // passes.
    struct Phase {
        const char* name;
        std::function<void()> act;
        float run; // seconds after the act
        std::vector<std::string> calls;
    };
    // The two directions differ in order: a show makes the panel's own calls before onStartMove,
    // while a hide runs onStartMove before OnStartHidePanel. The suffix is the shown state at the
    // time of the call, so it also proves that the state changes before the first call of each
    // act.
    const Phase phases[] = {
        { "show start", [&] { panel->ShowHide(true, Step(panel, "onStartMove"), Step(panel, "onCompleteMove")); }, 0.0f,
            { "PanelStartShowing (shown)", "OnStartShowPanel (shown)", "onStartMove at (0, -800) (shown)" } },
        { "show end", [] {}, 1.0f, { "PanelShown (shown)", "OnPanelShownFully (shown)", "onCompleteMove at (0, 100) (shown)" } },
        { "hide start", [&] { panel->ShowHide(false, Step(panel, "onStartMove"), Step(panel, "onCompleteMove")); }, 0.0f,
            { "onStartMove at (0, 100) (not shown)", "OnStartHidePanel (not shown)" } },
        { "hide end", [] {}, 0.5f, { "PanelHidden (not shown)", "onCompleteMove at (0, -800) (not shown)" } },
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        // Only the list is cleared; the panel carries its state from phase to phase, so the phases
        // depend on their order.
        _calls.clear();
        phase.act();
        if (phase.run > 0.0f)
            RunFor(phase.run, kStep);
        EXPECT_EQ(_calls, phase.calls);
    }
    RunFor(1.0f, kStep);
    // The two entries are those of the last phase, which is not cleared after the loop.
    EXPECT_EQ(_calls.size(), 2u) << "nothing more after the hide";
}

TEST_F(UIPanelBaseTest, AHideDuringAShowSlidesBackFromWhereThePanelIs)
{
    RecordingPanel* panel = MakeRecorded();
    // With a linear ease, half the time is half the way, which the Lerp check below relies on.
    panel->_easeHide = Tween::Ease::Linear;
    panel->Show();
    RunFor(0.5f, kStep);
    const Engine::Vector2 middle = Position(*panel);
    // Without these two checks the test could pass with a show that had not begun or had already
    // arrived.
    ASSERT_NE(middle, kHidden);
    ASSERT_NE(middle, kShown);

    _calls.clear();
    panel->Hide();
    EXPECT_FALSE(panel->IsShown()) << "at once";
    EXPECT_EQ(_calls, (std::vector<std::string> { "OnStartHidePanel (not shown)" }));
    RunFor(0.25f, kStep);
    // 0.25 of the 0.5 second hide gives the factor 0.5. A slide that started from the shown
    // position would be at (100 - 800) / 2 = -350 instead.
    EXPECT_TRUE(Engine::Vector2::Approximately(Position(*panel), Engine::Vector2::Lerp(middle, kHidden, 0.5f), 1e-3f))
        << Text(Position(*panel)) << ": half way from the middle, not from the shown position";
    // Long enough for the interrupted show to have ended too, had it still been running.
    RunFor(2.0f, kStep);
    EXPECT_EQ(Position(*panel), kHidden);
    EXPECT_EQ(_calls, (std::vector<std::string> { "OnStartHidePanel (not shown)", "PanelHidden (not shown)" }))
        << "the interrupted show never completes";
}

TEST_F(UIPanelBaseTest, AutoShowSlidesInWithOutElasticOverOneSecondAndHidesLinearlyInHalfASecond)
{
    RecordingPanel* panel = MakePanel<RecordingPanel>();
    // Must be set before activation, as the panel is already expected to be shown right after it,
    // with no frame run.
    panel->_autoShowOnStart = true;
    panel->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Position(*panel), kHidden) << "starts at the hidden position";
    for (float at : { 0.25f, 0.5f, 0.75f }) {
        RunFor(0.25f, kStep);
        // The slide lasts one second, so the elapsed seconds serve directly as the ease's input: y
        // = -800 + 900 * ease(at).
        const float expected = kHidden.y + (kShown.y - kHidden.y) * Tween::Easing::Evaluate(Tween::Ease::OutElastic, at);
        EXPECT_NEAR(Position(*panel).y, expected, 1e-2f) << "at " << at;
    }
    RunFor(0.25f, kStep);
    EXPECT_EQ(Position(*panel), kShown);

    panel->Hide();
    RunFor(0.25f, kStep);
    EXPECT_NEAR(Position(*panel).y, (kShown.y + kHidden.y) / 2.0f, 1e-3f);
    RunFor(0.25f, kStep);
    EXPECT_EQ(Position(*panel), kHidden);
}

TEST_F(UIPanelBaseTest, ASteadyFrameOfAShownPanelAllocatesNothing)
{
    // Without a working counter the count would stay 0 and the test would pass without proving
    // anything.
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    RecordingPanel* panel = MakeRecorded();
    panel->Show();
    // Runs past the one second slide, so that the completion calls, which add strings to _calls,
    // are over before counting starts.
    RunFor(1.5f);
    ASSERT_EQ(Position(*panel), kShown);
    TestSupport::AllocationCounter::Start();
    RunFor(1.0f);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

} // namespace

} // namespace ShellUiTests
