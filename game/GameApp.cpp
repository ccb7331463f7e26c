#include "game/GameApp.h"

#include "core/CoreRegistration.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "core/services/StartupHooks.h"
#include "game/startup/GameRegistration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace Game {

namespace {

std::string DefaultDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/dorlobus";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/dorlobus";
    return "dorlobus-data";
}

} // namespace

void GameApp::ConfigureEngine(const Options& options)
{
    Engine::Application::SetPlatform(options.platform);
    std::string data = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    Engine::Application::SetPersistentDataPath(data);
    Engine::Application::SetTemporaryCachePath(data + "/cache");
    Engine::Random::Seed(options.seed);
#ifdef DORLOBUS_RESOURCES_DIR
    Engine::Resources::SetRoot(DORLOBUS_RESOURCES_DIR);
#endif
    Engine::Preferences::Load();
}

void GameApp::Boot()
{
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

void GameApp::RunFrames(const Options& options, InputScript* script)
{
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds));
    auto next = Clock::now();
    while (!Engine::Application::QuitRequested()) {
        if (options.seconds && Engine::Time::unscaledTime() + 1e-9 >= *options.seconds) {
            Engine::Quit();
            break;
        }
        if (script)
            script->Dispatch(Engine::Time::unscaledTime());
        // A scripted quit ends the run before the next frame.
        if (Engine::Application::QuitRequested())
            break;
        Engine::Tick(FrameSeconds);
        if (!options.fast) {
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
    if (options.help) {
        std::cout << Usage();
        return 0;
    }
    InputScript script;
    if (!options.scriptFile.empty() && !script.ParseFile(options.scriptFile, error)) {
        std::cerr << "dorlobus: " << options.scriptFile << ": " << error << "\n";
        return 2;
    }

    Engine::Log::SetStandardErrorSink(true);
    ConfigureEngine(options);
    Boot();
    RunFrames(options, options.scriptFile.empty() ? nullptr : &script);
    QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game,
        "Stopped after " + std::to_string(Engine::Time::frameCount()) + " frames");
    return 0;
}

} // namespace Game
