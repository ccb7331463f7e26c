#include "game/CommandLine.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(CommandLineTest, TheAdsModeChoosesTheBehaviourOfTheAdsStandIn)
{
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
    Options empty;
    EXPECT_FALSE(ParseCommandLine({ "--scene", "" }, empty, error));
    EXPECT_EQ(error, "--scene needs a scene name, got an empty name");
}

} // namespace
} // namespace Game
