// The constant-speed value animation: the values it reports step by step and when it completes.
#include "core/services/CoroutineHandler.h"
#include "core/services/DoSmoothInstruction.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using QEV::DoSmoothInstruction;
using FloatChange = QEV::Delegate<void(float)>;
using VectorChange = QEV::Delegate<void(Engine::Vector3)>;

// A quarter is exact in binary, so a leg of one second takes exactly four steps with no rounding
// left over.
constexpr float kDt = 0.25f;
// Stops the cases that never complete. The longest case that does complete needs 8 steps, so 40
// leaves plenty of room.
constexpr int kMaxSteps = 40;

class DoSmoothInstructionTest : public EngineTest { };

// Stepped by hand, one frame of kDt before each step.
TEST_F(DoSmoothInstructionTest, ReportedValuesAndCompletion)
{
    struct Case {
        const char* what;
        // Builds a new animation around the recorder it is given. An animation keeps its progress,
        // so an object shared between cases would start part-way through.
        std::function<std::shared_ptr<DoSmoothInstruction>(FloatChange)> make;
        float timeScale;
        std::vector<float> expected; // every reported value, or the first ones when it never ends
        bool completes;
    };
    auto make = [](float from, float to, float duration) {
        // Captures by value because the returned function is called long after from, to and
        // duration have gone.
        return [=](FloatChange change) { return std::make_shared<DoSmoothInstruction>(from, to, duration, change); };
    };
    // The speed is the distance divided by the duration. From 1 to -1 over 1 s is 2 units per
    // second, so a quarter-second step moves 0.5 and reports 0.5, 0, -0.5, -1. The start value is
    // never reported by itself, because the first step already moves.
    const Case cases[] {
        { "0 to 1 over 1 s", make(0, 1, 1), 1, { 0.25f, 0.5f, 0.75f, 1 }, true },
        { "1 to -1 over 1 s", make(1, -1, 1), 1, { 0.5f, 0, -0.5f, -1 }, true },
        { "two legs, yoyo: up, then down",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 1.0f, c);
                // The second leg sets off from where the first ended, so 1 is followed by 0.75 and
                // the turning point is reported once.
                s->SetLoop(2, true);
                return s;
            },
            1, { 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0 }, true },
        { "two legs, plain: up twice",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 1.0f, c);
                // Without yoyo the second leg starts again at 0. That jump is not reported: 1 is
                // followed by 0.25.
                s->SetLoop(2, false);
                return s;
            },
            1, { 0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1 }, true },
        { "endless yoyo", [](FloatChange c) {
             auto s = std::make_shared<DoSmoothInstruction>(0.0f, 0.5f, 0.5f, c);
             // A count of -1 never runs out. Half a unit in half a second is two steps a leg, so
             // the eight expected values cover four legs; what is reported after them is not
             // compared.
             s->SetLoop(-1, true);
             return s;
         },
            1, { 0.25f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.25f, 0 }, false },
        { "duration 0 reports the target and completes", make(0, 1, 0), 1, { 1 }, true },
        { "duration 0 with three yoyo legs jumps each leg and completes",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 0.0f, c);
                // With no duration a leg is one jump to its end, with one report each: up to 1,
                // back to 0 and up to 1 again.
                s->SetLoop(3, true);
                return s;
            },
            1, { 1, 0, 1 }, true },
        { "duration 0 with two plain legs completes",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 0.0f, c);
                s->SetLoop(2, false);
                return s;
            },
            1, { 1, 1 }, true },
        { "From runs from the target back",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 1.0f, c);
                // From swaps the direction: the value sets off from 1 and ends at the given start,
                // 0.
                s->From();
                return s;
            },
            1, { 0.75f, 0.5f, 0.25f, 0 }, true },
        { "From with two yoyo legs runs two real legs",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 1.0f, c);
                // The first leg runs from 1 to 0 and the yoyo leg from 0 back to 1. Being reversed
                // by From does not use up a leg.
                s->From().SetLoop(2, true);
                return s;
            },
            1, { 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1 }, true },
        { "From with two plain legs runs two real legs",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 1.0f, c);
                // Both legs run from 1 to 0, so the 0 that ends the first is followed by 0.75.
                s->From().SetLoop(2, false);
                return s;
            },
            1, { 0.75f, 0.5f, 0.25f, 0, 0.75f, 0.5f, 0.25f, 0 }, true },
        { "From with duration 0 reports the given target and completes",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 0.0f, c);
                // A case of its own: with a duration, From would end at 0, but with none the
                // report is the given target, 1.
                s->From();
                return s;
            },
            1, { 1 }, true },
        { "From with duration 0 and two yoyo legs stays on the given target",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 0.0f, c);
                // Neither From nor yoyo moves the value when there is no duration. Both legs
                // report 1.
                s->From().SetLoop(2, true);
                return s;
            },
            1, { 1, 1 }, true },
        { "scaled time stands still at time scale 0", make(0, 1, 1), 0, { 0, 0, 0, 0, 0, 0 }, false },
        { "unscaled time moves at time scale 0",
            [](FloatChange c) {
                auto s = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 1.0f, c);
                // The frame's scaled time is 0 here, so the value can move only if the step is
                // taken from the unscaled time. In the row above, a step still reports each frame
                // but stays at 0.
                s->SetUnscaleTime(true);
                return s;
            },
            0, { 0.25f, 0.5f, 0.75f, 1 }, true },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        Engine::Time::SetTimeScale(item.timeScale);
        std::vector<float> reported;
        int completed = 0;
        std::shared_ptr<DoSmoothInstruction> smooth = item.make(FloatChange([&reported](float v) { reported.push_back(v); }));
        smooth->OnComplete(QEV::Delegate<void()>([&completed] { ++completed; }));
        bool running = true;
        for (int step = 0; step < kMaxSteps && running; ++step) {
            // MoveNext moves by the time of the current frame, so the clock has to advance before
            // the step and not after it.
            Engine::Time::Advance(kDt);
            running = smooth->MoveNext();
        }
        // Completion belongs to the whole run and not to a leg: a case with two or three legs
        // still counts 1.
        EXPECT_EQ(completed, item.completes ? 1 : 0);
        EXPECT_EQ(!running, item.completes);
        if (item.completes) {
            // The exact number of reports is checked only for runs that complete. An endless run
            // reports more values than the table lists.
            ASSERT_EQ(reported.size(), item.expected.size());
        }
        // Guards the loop below, which reads reported by the index of the expected values.
        ASSERT_GE(reported.size(), item.expected.size());
        for (size_t i = 0; i < item.expected.size(); ++i)
            EXPECT_NEAR(reported[i], item.expected[i], 1e-5f) << "step " << i;
    }
}

TEST_F(DoSmoothInstructionTest, VectorMovesInAStraightLineAtDistanceOverDuration)
{
    std::vector<Engine::Vector3> reported;
    DoSmoothInstruction smooth({ 0, 0, 0 }, { 3, 4, 0 }, 1.0f, VectorChange([&](Engine::Vector3 v) { reported.push_back(v); }));
    EXPECT_TRUE(smooth.likeVector);
    // The distance from (0, 0, 0) to (3, 4, 0) is 5, covered in 1 s. A step of 0.25 s moves 1.25
    // along the line, which is (0.75, 1, 0).
    EXPECT_FLOAT_EQ(smooth.multiplier, 5.0f);
    bool running = true;
    // The limit of 10 reports keeps a run that never completes from hanging the test.
    while (running && reported.size() < 10) {
        Engine::Time::Advance(kDt);
        running = smooth.MoveNext();
    }
    const std::vector<Engine::Vector3> expected { { 0.75f, 1, 0 }, { 1.5f, 2, 0 }, { 2.25f, 3, 0 }, { 3, 4, 0 } };
    ASSERT_EQ(reported.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Engine::Vector3::Approximately(reported[i], expected[i])) << "step " << i;

    // Adds to the same list as the first animation, so the last entry is its report. One step is
    // enough to reach the target and end.
    DoSmoothInstruction instant({ 1, 2, 3 }, { 4, 5, 6 }, 0.0f, VectorChange([&](Engine::Vector3 v) { reported.push_back(v); }));
    EXPECT_FALSE(instant.MoveNext());
    EXPECT_EQ(reported.back(), Engine::Vector3(4, 5, 6));
}

// A complete action that adds another one must not break the run of the list: the added one
// waits (it is not called by this completion).
TEST_F(DoSmoothInstructionTest, ACompleteActionThatAddsAnotherIsSafe)
{
    // Duration 0 completes on the first step, and an empty change callback is allowed.
    auto smooth = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 0.0f, FloatChange());
    std::vector<std::string> events;
    // The animation stores this action, so capturing the shared pointer would make it own itself
    // and never be freed. The raw pointer is good because the action runs inside MoveNext.
    smooth->OnComplete(QEV::Delegate<void()>([&events, raw = smooth.get()] {
        events.push_back("first");
        // Eight additions to a list of two make it grow while it is being run, which would upset a
        // loop that still holds references into it.
        for (int i = 0; i < 8; ++i)
            raw->OnComplete(QEV::Delegate<void()>([&events] { events.push_back("added"); }));
    }));
    smooth->OnComplete(QEV::Delegate<void()>([&events] { events.push_back("second"); }));
    Engine::Time::Advance(kDt);
    EXPECT_FALSE(smooth->MoveNext());
    EXPECT_EQ(events, (std::vector<std::string> { "first", "second" }));
    // The two original actions plus the eight added: the additions are kept even though this
    // completion did not call them.
    EXPECT_EQ(smooth->complete.size(), 10u);
}

TEST_F(DoSmoothInstructionTest, RunsOnTheRoutineHostOncePerFrameAndCompletesInOrder)
{
    Tick(kDt); // the first step, inside Start, moves by this frame's time
    std::vector<std::string> events;
    // to_string gives six decimals, so the first four characters turn 0.250000 into "0.25". Values
    // and completions go into one list, which lets the test check their order.
    auto smooth = std::make_shared<DoSmoothInstruction>(
        0.0f, 1.0f, 1.0f, FloatChange([&events](float v) { events.push_back(std::to_string(v).substr(0, 4)); }));
    smooth->OnComplete(QEV::Delegate<void()>([&events] { events.push_back("first"); }))
        .OnComplete(QEV::Delegate<void()>([&events] { events.push_back("second"); }));
    Engine::RoutineHandle handle = QEV::CoroutineHandler::Start(smooth);
    EXPECT_EQ(events, std::vector<std::string> { "0.25" });
    // Three more frames bring 0.50, 0.75 and 1.00. The complete actions come after the last value,
    // in the order they were added.
    RunFor(0.75f, kDt);
    EXPECT_EQ(events, (std::vector<std::string> { "0.25", "0.50", "0.75", "1.00", "first", "second" }));
    EXPECT_FALSE(handle.IsRunning());

    // Reset goes back to the first step's state.
    smooth->Reset();
    events.clear();
    // No Advance is needed: the current frame's time is still 0.25 s from the last Tick, so this
    // step gives the first value again.
    EXPECT_TRUE(smooth->MoveNext());
    EXPECT_EQ(events, std::vector<std::string> { "0.25" });
}

} // namespace
