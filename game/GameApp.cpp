/*
 * Carries one run from the arguments to the exit code. Main first goes through what can be
 * refused, in the order options, script, data folder and window, and only then configures the
 * engine, boots the scenes and enters the frame loop. The loop gathers the reasons to stop and the
 * input before each tick, and the stops it decides on itself go through Engine::Quit. The script
 * and the frame output belong to Main, and the loop only borrows pointers to them, either of which
 * may be null.
 */
#include "game/GameApp.h"

#include "core/CoreRegistration.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "core/services/StartupHooks.h"
#include "game/DataFolder.h"
#include "game/FrameOutput.h"
#include "game/PrintableText.h"
#include "game/QuitSignals.h"
#include "game/startup/GameRegistration.h"
#include "platform/ads/AdsSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Entropy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace Game {

namespace {

// The seed line is written whatever the channel's mode: without it a run cannot be replayed.
void LogSeed(uint64_t seed, bool given)
{
    std::string text = std::to_string(seed);
    Engine::Log::Info(QEV::Utility::QEVDebugExtensions::GetTag(QEV::Utility::QEVDebug::Game) + "Random seed " + text
        + (given ? " (from --seed)" : " (drawn from entropy; replay with --seed " + text + ")"));
}

} // namespace

void GameApp::ConfigureEngine(const Options& options)
{
    Engine::Application::SetPlatform(options.platform);
    Ads::AdsSdk::SetBehaviour(options.ads);
    QEV::SceneManagement::SceneLoaderBase::SetStartSceneOverride(options.startScene);
    // An empty folder leaves the engine's own paths as they are. Main fills the folder in
    // beforehand, so this matters to other callers.
    if (!options.dataFolder.empty()) {
        Engine::Application::SetPersistentDataPath(options.dataFolder);
        Engine::Application::SetTemporaryCachePath(options.dataFolder + "/cache");
    }
    // Entropy is asked only when no seed was given; 0 is a valid seed, which is why the test is on
    // the optional and not on its value.
    uint64_t seed = options.seed ? *options.seed : Engine::Entropy::NextBits();
    Engine::Random::Seed(seed);
    LogSeed(seed, options.seed.has_value());
    // Comes after the data path is set, because the stored preferences live in that folder.
    Engine::Preferences::Load();
}

void GameApp::Boot()
{
    // All registration is done before the first wave and the scene load, so that these find the
    // subsystems in place.
    RegisterScenes();
    QEV::RegisterCore();
    RegisterGame();

    QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game,
        "Dorlobus " + Engine::Application::Version() + " starting on "
            + Engine::RuntimePlatformName(Engine::Application::Platform()));
    // The next-frame queue exists before anything can hand it work from another thread.
    QEV::NextFrameCall::EnsureAgent();

    QEV::StartupHooks::RunWave(QEV::StartupWave::BeforeScene);
    Engine::LoadFirstScene(FirstSceneName);
    QEV::StartupHooks::RunWave(QEV::StartupWave::AfterScene);
    QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game,
        std::string("Start-up done in scene ") + FirstSceneName);
}

void GameApp::RunFrames(const Options& options, InputScript* script, FrameOutput* output)
{
    using Clock = std::chrono::steady_clock;
    // The step converted once into the clock's own ticks, about 16.67 ms.
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds));
    auto next = Clock::now();
    while (!Engine::Application::QuitRequested()) {
        // Polled once per round, so a signal that arrives during a tick or a sleep takes effect
        // when the next round begins.
        if (QuitSignals::Received()) {
            QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game, "Quit signal received");
            Engine::Quit();
            break;
        }
        // Window events are pumped ahead of the tick, so that the coming frame sees them.
        if (output && output->PumpWindow()) {
            QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game, "Window closed");
            Engine::Quit();
            break;
        }
        // The game time is a sum of steps and can end up a hair below the limit; without the
        // allowance one frame too many would run. With --seconds 0 the loop stops before its first
        // tick.
        if (options.seconds && Engine::Time::unscaledTime() + 1e-9 >= *options.seconds) {
            Engine::Quit();
            break;
        }
        if (script)
            script->Dispatch(Engine::Time::unscaledTime());
        // A scripted quit ends the run before the next frame.
        if (Engine::Application::QuitRequested())
            break;
        // The step is the same however long the frame really took, so --fast changes the pace of
        // the run but not the game time per frame.
        Engine::Tick(FrameSeconds);
        if (!options.fast) {
            // The due time advances from the previous due time, not from now, so small oversleeps
            // do not add up. After a 40 ms frame the due times at 16.7 and 33.3 ms are already
            // past, so those sleeps return at once and the loop catches up.
            next += frame;
            std::this_thread::sleep_until(next);
        }
    }
}

int GameApp::Main(const std::vector<std::string>& arguments)
{
    Options options;
    std::string error;
    if (!ParseCommandLine(arguments, options, error)) {
        std::cerr << "dorlobus: " << error << "\n" << Usage();
        return 2;
    }
    // Reached only when the whole command line parsed, so --help beside an unknown option still
    // ends with 2. Here the text goes to standard output, as the answer asked for, and not to
    // standard error.
    if (options.help) {
        std::cout << Usage();
        return 0;
    }
    InputScript script;
    // The script is checked in full before the engine starts, so a typing error in its last line
    // shows at once and not in the middle of a run.
    if (!options.scriptFile.empty() && !script.ParseFile(options.scriptFile, error)) {
        std::cerr << "dorlobus: " << Quoted(options.scriptFile, PrintablePathMaxBytes) << ": " << error << "\n";
        return 2;
    }
    if (options.dataFolder.empty()) {
        std::optional<std::string> folder = DefaultDataFolder(error);
        if (!folder) {
            std::cerr << "dorlobus: " << error << "\n";
            return 2;
        }
        // Stored back into the options, because ConfigureEngine reads the folder from there.
        options.dataFolder = *folder;
    }
    if (!PrepareDataFolder(options.dataFolder, error)) {
        std::cerr << "dorlobus: " << error << "\n";
        return 2;
    }

    // The window opens before anything runs, so that a run without a display ends at once.
    std::unique_ptr<FrameOutput> output;
    if (FrameOutput::Wanted(options)) {
        output = std::make_unique<FrameOutput>(options);
        if (!output->Open(error)) {
            std::cerr << "dorlobus: " << error << "\n";
            return 1;
        }
    }

    // Lives until Main returns, and so through start-up and all the frames.
    QuitSignals signals;
    Engine::Log::SetStandardErrorSink(true);
    ConfigureEngine(options);
    Boot();
    RunFrames(options, options.scriptFile.empty() ? nullptr : &script, output.get());
    QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game,
        "Stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    // Reads as (output && !Finish()) ? 1 : 0. Finish runs only when there is an output, and a run
    // without one answers 0.
    return output && !output->Finish() ? 1 : 0;
}

} // namespace Game
