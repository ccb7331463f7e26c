#pragma once
// One run of the game: the engine set up from the options, the subsystems registered, the two
// start-up waves around the load of "InitScene", then frames until the quit path ends the run.
#include "game/CommandLine.h"
#include "game/InputScript.h"

#include <string>
#include <vector>

namespace Game {

class GameApp {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr const char* FirstSceneName = "InitScene";

    // Folders, platform, seed, resources and stored preferences from the options.
    static void ConfigureEngine(const Options& options);
    // Registers every subsystem, runs the before-scene wave, loads "InitScene" and runs the
    // after-scene wave.
    static void Boot();
    // Runs frames (fed by the script, when given) until the application quits or the seconds
    // of the options have passed; the latter ends through the quit path.
    static void RunFrames(const Options& options, InputScript* script);

    // The whole run; answers the process's exit code.
    static int Main(const std::vector<std::string>& arguments);
};

} // namespace Game
