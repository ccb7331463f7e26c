// The executable's pictures: --screenshot writes the frame at a game time as a PNG file of the
// screen's pixels, headless; a screenshot that cannot be written or whose time never comes makes
// the exit code 1 while the run still ends through the quit path; --window opens a window (on
// SDL's dummy video driver here, which needs no display) and is refused with --fast or where no
// display can be reached.
#include "game/tools/probe/PngPixels.h"
#include "platform/render/NameColor.h"
#include "tests/game/ChildProcess.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace Game::Probe {
inline std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace Game::Probe

namespace {

using Game::Probe::PngPixels;
using Game::Probe::Rgba;

class ScreenshotRun : public EngineTest {
protected:
    static Rgba NameColor(const char* name)
    {
        const Engine::Color32 color = Render::ColorFromName(name).ToColor32();
        return { color.r, color.g, color.b, 255 };
    }
    static bool Near(Rgba a, Rgba b, int tolerance)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance
            && a.a == b.a;
    }
    ChildProcess::Options Run(std::vector<std::string> arguments) const
    {
        ChildProcess::Options options;
        options.arguments = std::move(arguments);
        options.arguments.insert(options.arguments.end(), { "--data", (TempDir() / "persistent").string() });
        options.workingFolder = TempDir();
        return options;
    }
};

// The times and places are those of the whole first ride with seed 1 (see .ci/run, which checks
// the same pictures from a run in a window).
TEST_F(ScreenshotRun, AWholeRideShowsTheBusOnTheRoadTheTrashBinAndTheFadesAtTheirDarkest)
{
    const fs::path ride = TempDir() / "ride.png";
    const fs::path rideEnd = TempDir() / "ride-end.png";
    const fs::path cleaning = TempDir() / "cleaning.png";
    const fs::path dark = TempDir() / "dark.png";
    ChildProcess game(Run({ "--fast", "--scene", "Runner", "--seed", "1", "--script",
        (SourceRoot() / "tests" / "game" / "scripts" / "whole-ride.script").string(), "--screenshot", cleaning.string(),
        "45", "--screenshot", ride.string(), "2", "--screenshot", dark.string(), "75.68", "--screenshot", rideEnd.string(),
        "32.56" }));
    const std::optional<int> status = game.Wait(std::chrono::seconds(180));
    ASSERT_TRUE(status.has_value()) << "the game did not end: " << game.Output();
    ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.Output();

    struct Probe {
        const fs::path* file;
        int x, y;
        Rgba expected;
        int tolerance;
        const char* what;
    };
    const Rgba black { 0, 0, 0, 255 };
    const Probe probes[] = {
        // The bus (a skeleton, drawn as its bounds) stands left of the centre, 690 540, on the
        // centre strip; its label is in the middle, so the probe is off it.
        { &ride, 820, 600, NameColor("Skeleton"), 0, "inside the bus" },
        { &ride, 940, 600, NameColor("Road"), 0, "the road right of the bus" },
        { &ride, 690, 700, NameColor("Road"), 0, "the road above the bus" },
        // The bin, slid in, centred on 312 225 with its label; the probe is above the label.
        { &cleaning, 312, 290, NameColor("TrashBin"), 0, "inside the trash bin" },
        { &cleaning, 312, 360, NameColor("BusInterior"), 0, "the interior above the bin" },
        // The end of the ride darkens the screen with a UI image to full alpha; the cut scene
        // begins in that frame.
        { &rideEnd, 600, 700, black, 8, "the ride's end fade, on the canvas" },
        { &rideEnd, 1700, 150, black, 8, "the ride's end fade, over the controls" },
        // The end of the cleaning fades the view to black over 1 s, then back to 0.3.
        { &dark, 100, 100, black, 2, "the fade, lower left" },
        { &dark, 1800, 980, black, 2, "the fade, upper right" },
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const PngPixels picture(probe.file->string());
        ASSERT_TRUE(picture.ok()) << picture.error();
        EXPECT_EQ(picture.width(), 1920);
        EXPECT_EQ(picture.height(), 1080);
        EXPECT_PRED3(Near, picture.At(probe.x, probe.y), probe.expected, probe.tolerance)
            << picture.At(probe.x, probe.y) << " at " << probe.x << " " << probe.y << ", expected " << probe.expected;
    }
}

TEST_F(ScreenshotRun, AScreenshotNotWrittenOrNeverReachedEndsTheRunWithExitOne)
{
    const fs::path written = TempDir() / "written.png";
    const fs::path unwritable = TempDir() / "no-such-folder" / "shot.png";
    const fs::path late = TempDir() / "late.png";
    ChildProcess game(Run({ "--fast", "--seconds", "1", "--screenshot", unwritable.string(), "0.5", "--screenshot",
        late.string(), "5", "--screenshot", written.string(), "1" }));
    EXPECT_EQ(game.WaitForExitCode(), 1) << game.Output();
    const std::string& log = game.Output();
    EXPECT_NE(log.find("dorlobus: cannot write the screenshot \"" + unwritable.string() + "\": "), std::string::npos)
        << log;
    EXPECT_NE(log.find("dorlobus: the screenshot \"" + late.string() + "\" at 5 s was not taken: the run ended after 1"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("QEV Game ► Stopped after"), std::string::npos) << "the quit path ran: " << log;
    EXPECT_TRUE(fs::exists(written)) << "the screenshot at the run's last time is taken";
    EXPECT_FALSE(fs::exists(late));
    EXPECT_FALSE(fs::exists(unwritable.string() + ".partial"));
}

TEST_F(ScreenshotRun, TheWindowRunsInRealTimeAndIsRefusedWithFastOrWithoutADisplay)
{
    {
        ChildProcess::Options options = Run({ "--window", "--seconds", "0.2" });
        options.setEnvironment = { "SDL_VIDEODRIVER=dummy" };
        ChildProcess game(options);
        const int code = game.WaitForExitCode();
        if (code == 1 && game.Output().find("dorlobus: cannot") != std::string::npos)
            GTEST_SKIP() << "SDL opens no window here: " << game.Output();
        EXPECT_EQ(code, 0) << game.Output();
        EXPECT_NE(game.Output().find("QEV Game ► Stopped after 12 frames"), std::string::npos) << game.Output();
    }
    {
        ChildProcess game(Run({ "--window", "--fast", "--seconds", "0.2" }));
        EXPECT_EQ(game.WaitForExitCode(), 2) << game.Output();
        EXPECT_NE(game.Output().find("dorlobus: --window and --fast cannot be combined"), std::string::npos)
            << game.Output();
    }
    {
        // X11 without a display to reach.
        ChildProcess::Options options = Run({ "--window", "--seconds", "0.2" });
        options.setEnvironment = { "SDL_VIDEODRIVER=x11" };
        options.unsetEnvironment = { "DISPLAY", "WAYLAND_DISPLAY" };
        ChildProcess game(options);
        EXPECT_EQ(game.WaitForExitCode(), 1) << game.Output();
        EXPECT_NE(game.Output().find("dorlobus: cannot start the video system: "), std::string::npos) << game.Output();
        EXPECT_EQ(game.Output().find("Start-up done"), std::string::npos) << "the game did not start: " << game.Output();
    }
}

} // namespace
