// The timed input script of the executable.
#include "game/InputScript.h"
#include "platform/engine/Input.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Kind = Game::ScriptEvent::Kind;

TEST(InputScript, ParsesEveryEventKindAndOrdersThemByTime)
{
    Game::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a demo\n"
                             "1.5 tap 100 200\n"
                             "0.5 down 1 2   # comment after an event\n"
                             "\n"
                             "0.5 move 3 4\n"
                             "2 up 5 6\n"
                             "3 key back\n"
                             "4 pause\n"
                             "5 resume\n"
                             "6 quit\n",
        error))
        << error;
    const auto& events = script.Events();
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[1].kind, Kind::Move) << "equal times keep the order of the lines";
    EXPECT_EQ(events[2].kind, Kind::Tap);
    EXPECT_EQ(events[2].x, 100.0f);
    EXPECT_EQ(events[2].y, 200.0f);
    EXPECT_EQ(events[2].line, 2);
    EXPECT_EQ(events[4].key, "back");
    EXPECT_EQ(events[7].kind, Kind::Quit);
}

TEST(InputScript, MalformedLinesAreReportedWithTheirLineNumber)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        { "x tap 1 2", "line 1: expected a time in seconds" },
        { "1 tap 1", "line 1: \"tap\" takes 2 argument(s), got 1" },
        { "1 tap 1 2\n2 jump", "line 2: unknown event \"jump\"" },
        { "\n\n1 key nokey", "line 3: unknown key \"nokey\"" },
        { "1 down a b", "line 1: expected screen coordinates X Y" },
        { "-1 quit", "line 1: expected a time in seconds" },
        { "1", "line 1: missing event after the time" },
        { "1 quit now", "line 1: \"quit\" takes 0 argument(s), got 1" },
    };
    for (const Case& c : cases) {
        Game::InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        EXPECT_TRUE(script.Events().empty());
    }
}

class InputScriptDispatch : public EngineTest { };

TEST_F(InputScriptDispatch, HandsEventsToTheEngineWhenTheirTimeComes)
{
    Game::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.1 tap 10 20\n0.2 key back\n", error));
    script.Dispatch(0.05);
    Tick();
    EXPECT_FALSE(Engine::Input::GetPointerDown());

    script.Dispatch(0.1);
    Tick();
    EXPECT_TRUE(Engine::Input::GetPointerDown());
    EXPECT_EQ(Engine::Input::PointerPosition().x, 10.0f);
    Tick();
    EXPECT_TRUE(Engine::Input::GetPointerUp()) << "a tap's up lands in the next frame";

    script.Dispatch(0.25);
    Tick();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Back));
    EXPECT_TRUE(script.Finished());
}

} // namespace
