#pragma once
// One run of the game: the engine set up from the options, the subsystems registered, the two
// start-up waves around the load of "InitScene", then frames until the quit path ends the run.
#include "game/CommandLine.h"
#include "game/InputScript.h"

#include <string>
#include <vector>

namespace Game {

class FrameOutput;

class GameApp {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr const char* FirstSceneName = "InitScene";

    // Platform, folders (when given), the seed (drawn from entropy when none is given; the seed
    // used is logged) and stored preferences from the options. The built-in resources are read
    // from the "resources" folder beside the executable.
    static void ConfigureEngine(const Options& options);
    // Registers every subsystem, runs the before-scene wave, loads "InitScene" and runs the
    // after-scene wave.
    static void Boot();
    // Runs frames (fed by the script and the window, when given) until the application quits, the
    // seconds of the options have passed, SIGTERM or SIGINT arrived or the window was closed; the
    // last three end through the quit path.
    static void RunFrames(const Options& options, InputScript* script, FrameOutput* output = nullptr);

    // The whole run; answers the process's exit code: 0, 2 for a refused option, script or data
    // folder, 1 for a window that cannot open or a screenshot that was not written.
    static int Main(const std::vector<std::string>& arguments);
};

} // namespace Game
