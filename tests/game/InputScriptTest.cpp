// The timed input script of the executable.
#include "game/InputScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

using Kind = Game::ScriptEvent::Kind;

// Follows a script through its stages: Parse or ParseFile turns text into events sorted by time,
// and Dispatch hands over those that are due at a given time. Both parsing calls return false and
// fill the error string on bad input. The parsing tests look only at the event list, while the
// dispatch tests need the engine fixture, because their events end in the engine's input and quit
// state. There, a Tick has to follow Dispatch before the input is read.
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
    // Sorting moves the tap to index 2, but it keeps the line it was written on, with the comment
    // line above it counted.
    EXPECT_EQ(events[2].line, 2);
    EXPECT_EQ(events[4].key, "back");
    EXPECT_EQ(events[7].kind, Kind::Quit);
}

TEST(InputScript, MalformedLinesAreReportedWithTheirLineNumber)
{
    struct Case {
        std::string text;
        std::string error;
    };
    // Each error is the part of the message that must appear, so a case may leave out the end.
    // 1e39 and -3.5e38 fit a double but not a float, whose limit is about 3.4028e38. The literal
    // "\xC2\x9B" "31m" is split because a hex escape takes in every hex digit that follows, here
    // the 3 and the 1.
    const Case cases[] = {
        { "x tap 1 2", "line 1: expected a time in seconds" },
        { "1 tap 1", "line 1: \"tap\" takes 2 argument(s), got 1" },
        { "1 tap 1 2\n2 jump", "line 2: unknown event \"jump\"" },
        { "\n\n1 key nokey", "line 3: unknown key \"nokey\"" },
        { "1 down a b", "line 1: expected screen coordinates X Y" },
        { "-1 quit", "line 1: expected a time in seconds" },
        { "1", "line 1: missing event after the time" },
        { "1 quit now", "line 1: \"quit\" takes 0 argument(s), got 1" },
        { "1 tap 1e39 0", "line 1: expected screen coordinates X Y within the float range, got \"1e39\" \"0\"" },
        { "1 tap 0 -3.5e38", "line 1: expected screen coordinates X Y within the float range" },
        // The offending text is printed with control characters escaped and long words cut.
        { "\x1b[2J tap 1 2", "line 1: expected a time in seconds, got \"\\x1b[2J\"" },
        { "1 \x07ring\x7f", "line 1: unknown event \"\\x07ring\\x7f\"" },
        { "1 key \xC2\x9B" "31m", "line 1: unknown key \"\\xc2\\x9b31m\"" },
        { "1 jump\"\\", "line 1: unknown event \"jump\\\"\\\\\"" },
        { "1 " + std::string(200, 'w'), "line 1: unknown event \"" + std::string(40, 'w') + "...\"" },
    };
    for (const Case& c : cases) {
        Game::InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        // A failed parse leaves nothing to run, even when an earlier line was good, as in "1 tap 1
        // 2\n2 jump".
        EXPECT_TRUE(script.Events().empty());
    }
}

TEST(InputScript, AcceptsAByteOrderMarkAndCoordinatesAtTheEdgeOfTheFloatRange)
{
    Game::InputScript script;
    std::string error;
    // The literal is split after the mark, or the 1 of the time would be read as part of the \xBF
    // escape.
    ASSERT_TRUE(script.Parse("\xEF\xBB\xBF" "1 tap 3.4e38 -3.4e38\n", error)) << error;
    ASSERT_EQ(script.Events().size(), 1u);
    EXPECT_EQ(script.Events()[0].x, 3.4e38f);
    EXPECT_EQ(script.Events()[0].y, -3.4e38f);
}

class InputScriptFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "input-script-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so it needs the string's own buffer, and
        // pattern holds the folder's path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    std::filesystem::path _folder;
};

TEST_F(InputScriptFile, RefusesWhatIsNotAReadableRegularFileOfBoundedSize)
{
    // Opening a fifo for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((_folder / "fifo").c_str(), 0600), 0);
    // One byte over the limit. The content is a single long comment, so the size alone is the
    // reason to refuse it. The temporary stream closes at the end of the statement, which puts the
    // bytes in the file before it is parsed.
    std::ofstream(_folder / "large") << std::string(Game::InputScript::MaxFileBytes + 1, '#');
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        { "", "the script file has an empty name" },
        { _folder.string(), "the script is not a regular file" },
        { "/dev/zero", "the script is not a regular file" },
        { (_folder / "fifo").string(), "the script is not a regular file" },
        { (_folder / "large").string(), "the script file is larger than 1048576 bytes" },
        { (_folder / "missing").string(), "cannot read the script file: No such file or directory" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Game::InputScript script;
        std::string error;
        EXPECT_FALSE(script.ParseFile(c.path, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.Events().empty());
    }

    // The accepted counterpart: a byte order mark and a long comment line do not get in the way of
    // the event after them.
    std::ofstream(_folder / "good") << "\xEF\xBB\xBF" << std::string(1000, '#') << "\n0.5 tap 1 2\n";
    Game::InputScript script;
    std::string error;
    EXPECT_TRUE(script.ParseFile((_folder / "good").string(), error)) << error;
    EXPECT_EQ(script.Events().size(), 1u);
}

class InputScriptDispatch : public EngineTest { };

TEST_F(InputScriptDispatch, NothingAfterAQuitRuns)
{
    Game::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("1 quit\n1 tap 5 5\n2 key back\n", error));
    // At 5.0 all three events are due in one call. The quit and the tap share the time 1, and the
    // order of the lines puts the quit first.
    script.Dispatch(5.0);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_TRUE(script.Finished());
    // Without this frame the input checks below would prove nothing, since dispatched input shows
    // only after a Tick.
    Tick();
    EXPECT_FALSE(Engine::Input::GetPointerDown()) << "the tap of the quit's time did not run";
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Back));
}

TEST_F(InputScriptDispatch, HandsEventsToTheEngineWhenTheirTimeComes)
{
    Game::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.1 tap 10 20\n0.2 key back\n", error));
    script.Dispatch(0.05);
    Tick();
    EXPECT_FALSE(Engine::Input::GetPointerDown());

    // An event is due at exactly its own time, not only after it.
    script.Dispatch(0.1);
    Tick();
    EXPECT_TRUE(Engine::Input::GetPointerDown());
    EXPECT_EQ(Engine::Input::PointerPosition().x, 10.0f);
    Tick();
    EXPECT_TRUE(Engine::Input::GetPointerUp()) << "a tap's up lands in the next frame";

    // The time need not match: the key set for 0.2 is still handed over at 0.25.
    script.Dispatch(0.25);
    Tick();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Back));
    EXPECT_TRUE(script.Finished());
}

} // namespace
