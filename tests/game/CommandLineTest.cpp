/*
 * Checks the command-line parser by itself, without starting the game: argument lists go into
 * ParseCommandLine, and its result, its error text and the filled Options are compared with what
 * is expected. Two of the tests run a table of cases, each under a trace that tells which row
 * failed. Error texts are compared whole, so rewording a message in the parser means changing it
 * here too. Options are compared only for accepted command lines; after a refusal only the result
 * and the message count.
 */
#include "game/CommandLine.h"

#include <gtest/gtest.h>

#include <utility>

namespace Game {
namespace {

TEST(CommandLineTest, TheAdsModeChoosesTheBehaviourOfTheAdsStandIn)
{
    // In the refused rows the behaviour is never compared. The mode is case-sensitive, so "Stuck"
    // is refused where "stuck" is accepted.
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
        Ads::AdsBehaviour behaviour;
        const char* error;
    };
    const std::vector<Case> cases {
        { {}, true, Ads::AdsBehaviour::Fill, "" },
        { { "--ads", "fill" }, true, Ads::AdsBehaviour::Fill, "" },
        { { "--ads", "fail" }, true, Ads::AdsBehaviour::Fail, "" },
        { { "--ads", "none" }, true, Ads::AdsBehaviour::None, "" },
        { { "--ads", "stuck" }, true, Ads::AdsBehaviour::Stuck, "" },
        { { "--ads", "Stuck" }, false, Ads::AdsBehaviour::Fill, "unknown ads mode \"Stuck\" (fill, fail, none, stuck)" },
        { { "--ads" }, false, Ads::AdsBehaviour::Fill, "--ads needs a value" },
    };
    for (const Case& c : cases) {
        // The last argument names the row; the row without arguments needs its own text, because
        // back() on an empty vector is undefined.
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.back());
        Options options;
        std::string error;
        EXPECT_EQ(ParseCommandLine(c.arguments, options, error), c.accepted);
        EXPECT_EQ(error, c.error);
        if (c.accepted) {
            EXPECT_EQ(options.ads, c.behaviour);
        }
    }
}

TEST(CommandLineTest, TheSceneOptionNamesTheFirstSwitchsTarget)
{
    Options options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({ "--scene", "Runner" }, options, error));
    EXPECT_EQ(options.startScene, "Runner");
    // Fresh options, so that "Runner" from the accepted parse above cannot mix with the refused
    // one.
    Options empty;
    EXPECT_FALSE(ParseCommandLine({ "--scene", "" }, empty, error));
    EXPECT_EQ(error, "--scene needs a scene name, got an empty name");
}

TEST(CommandLineTest, TheWindowAndScreenshotOptions)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* error; // empty: accepted
        bool window;
        std::vector<std::pair<std::string, double>> screenshots;
    };
    // The clash of --window and --fast is found in either order and with other options between
    // them. --screenshot may be repeated and keeps its order; a time of 0 is accepted, while -1
    // and inf are refused although both read as numbers.
    const std::vector<Case> cases {
        { { "--window" }, "", true, {} },
        { { "--window", "--fast" }, "--window and --fast cannot be combined: the window shows the frames in real time",
            false, {} },
        { { "--fast", "--seconds", "3", "--window" },
            "--window and --fast cannot be combined: the window shows the frames in real time", false, {} },
        { { "--screenshot", "a.png", "2.5", "--fast", "--screenshot", "b.png", "0" }, "", false,
            { { "a.png", 2.5 }, { "b.png", 0.0 } } },
        { { "--window", "--screenshot", "a.png", "1" }, "", true, { { "a.png", 1.0 } } },
        { { "--screenshot" }, "--screenshot needs a file and a time in seconds", false, {} },
        { { "--screenshot", "a.png" }, "--screenshot needs a file and a time in seconds", false, {} },
        { { "--screenshot", "a.png", "soon" }, "--screenshot needs a time in seconds after the file, got \"soon\"",
            false, {} },
        { { "--screenshot", "a.png", "-1" }, "--screenshot needs a time in seconds after the file, got \"-1\"", false,
            {} },
        { { "--screenshot", "a.png", "inf" }, "--screenshot needs a time in seconds after the file, got \"inf\"",
            false, {} },
        { { "--screenshot", "", "1" }, "--screenshot needs a file, got an empty name", false, {} },
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& argument : c.arguments)
            trace += argument + " ";
        SCOPED_TRACE(trace);
        Options options;
        std::string error;
        // The error column also gives the expected result: an empty text means accepted, and the
        // next check then requires that no message was left.
        EXPECT_EQ(ParseCommandLine(c.arguments, options, error), *c.error == '\0');
        EXPECT_EQ(error, c.error);
        if (*c.error != '\0')
            continue;
        EXPECT_EQ(options.window, c.window);
        // Stops the test on a different count, since the loop below would otherwise index past the
        // end of the parsed list.
        ASSERT_EQ(options.screenshots.size(), c.screenshots.size());
        for (size_t i = 0; i < c.screenshots.size(); ++i) {
            EXPECT_EQ(options.screenshots[i].file, c.screenshots[i].first);
            // Exact comparison works because 2.5, 0 and 1 have exact binary forms; a time such as
            // 0.1 would rest on both sides rounding alike.
            EXPECT_EQ(options.screenshots[i].seconds, c.screenshots[i].second);
        }
    }
}

} // namespace
} // namespace Game
