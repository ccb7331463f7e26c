/*
 * Holds the application's settings in one lazily built state object, which the static accessors
 * read and write. The two data folders are resolved on first use: a getter compares its folder's
 * generation with the current default generation and creates a default folder when they differ.
 * Setting a path marks it as current, so the getter leaves it alone. Reset restores every default
 * and moves to the next generation, which gives later defaults new folders. Quitting and opening
 * an address are only recorded here.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"
#include "platform/engine/TextCompare.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <system_error>

namespace Engine {

namespace {

bool DefaultDebugBuild()
{
#ifdef DORLOBUS_DEVELOPMENT
    return true;
#else
    return false;
#endif
}

struct ApplicationState {
    RuntimePlatform platform { RuntimePlatform::Android };
    std::string version { "1.0.0" };
    std::string identifier { "com.qev.dorlobus" };
    std::string persistentPath;
    std::string temporaryPath;
    bool debugBuild { DefaultDebugBuild() };
    // Each Reset gives the default folders a new place, so that one test never reads another's files.
    int defaultGeneration { 0 };
    // The generation for which each path was last settled; -1 matches no default generation, so
    // the first read creates the folder.
    int persistentGeneration { -1 };
    int temporaryGeneration { -1 };
    std::vector<std::string> openedURLs;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

// Kept outside ApplicationState because an atomic cannot be assigned, and Reset works by assigning
// a whole new state.
std::atomic<bool> quitRequested { false };

// Turns "/data/saves//" into "/data/saves". The size check leaves the root "/" intact instead of
// emptying it.
std::string WithoutTrailingSeparator(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// A folder that already exists is no error. The error_code overload reports failure without
// throwing, so callers go on with the path even when only a warning was logged.
void EnsureFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Warning("Application: could not create folder " + path + ": " + error.message());
    }
}

// One folder per process under the system's temporary folder, made on first need.
const std::string& ProcessFolder()
{
    static const std::string folder = [] {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) {
            base = "/tmp";
        }
        // mkdtemp replaces the six X characters in place, so it needs this writable string, which
        // afterwards holds the real folder name. The static initialiser runs once, so later calls
        // share that folder.
        std::string pattern = (base / "dorlobus-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            Log::Warning("Application: could not create a folder under " + base.string());
        }
        return pattern;
    }();
    return folder;
}

std::string DefaultFolder(int generation, const char* leaf)
{
    std::string path = ProcessFolder() + "/" + std::to_string(generation) + "/" + leaf;
    EnsureFolder(path);
    return path;
}

} // namespace

const char* RuntimePlatformName(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IOS:
        return "IOS";
    case RuntimePlatform::Editor:
        return "Editor";
    case RuntimePlatform::Desktop:
        return "Desktop";
    }
    // Reached only for a value outside the enumeration, such as one cast from an integer.
    return "Android";
}

// Compares against RuntimePlatformName, so both directions share one spelling; "ios" gives IOS.
// When no name matches, out keeps its value. A new platform must be added to this list as well as
// to the switch above.
bool ParseRuntimePlatform(std::string_view name, RuntimePlatform& out)
{
    for (RuntimePlatform platform : { RuntimePlatform::Android, RuntimePlatform::IOS, RuntimePlatform::Editor, RuntimePlatform::Desktop }) {
        if (EqualsIgnoringCase(name, RuntimePlatformName(platform))) {
            out = platform;
            return true;
        }
    }
    return false;
}

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

bool Application::IsMobile()
{
    return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::IOS;
}

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }

const std::string& Application::PersistentDataPath()
{
    ApplicationState& state = State();
    // At the start this compares -1 with 0 and creates "0/persistent" under the process folder;
    // later calls find 0 and 0 and return the stored path without touching the disk.
    if (state.persistentGeneration != state.defaultGeneration) {
        state.persistentPath = DefaultFolder(state.defaultGeneration, "persistent");
        state.persistentGeneration = state.defaultGeneration;
    }
    return state.persistentPath;
}

void Application::SetPersistentDataPath(std::string path)
{
    if (path.empty()) {
        Log::Warning("Application: an empty persistent folder is ignored");
        return;
    }
    ApplicationState& state = State();
    state.persistentPath = WithoutTrailingSeparator(std::move(path));
    // Marks the given path as settled for this generation; without it the next read would replace
    // the path with a default folder.
    state.persistentGeneration = state.defaultGeneration;
    EnsureFolder(state.persistentPath);
}

const std::string& Application::TemporaryCachePath()
{
    ApplicationState& state = State();
    if (state.temporaryGeneration != state.defaultGeneration) {
        state.temporaryPath = DefaultFolder(state.defaultGeneration, "cache");
        state.temporaryGeneration = state.defaultGeneration;
    }
    return state.temporaryPath;
}

void Application::SetTemporaryCachePath(std::string path)
{
    if (path.empty()) {
        Log::Warning("Application: an empty temporary folder is ignored");
        return;
    }
    ApplicationState& state = State();
    state.temporaryPath = WithoutTrailingSeparator(std::move(path));
    // As with the persistent folder, this keeps the getter from overwriting the chosen path until
    // Reset.
    state.temporaryGeneration = state.defaultGeneration;
    EnsureFolder(state.temporaryPath);
}

bool Application::IsDebugBuild() { return State().debugBuild; }
void Application::SetDebugBuild(bool on) { State().debugBuild = on; }

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }

void Application::OpenURL(std::string url) { State().openedURLs.push_back(std::move(url)); }
const std::vector<std::string>& Application::OpenedURLs() { return State().openedURLs; }
void Application::ClearQuitRequest() { quitRequested = false; }

void Application::Reset()
{
    ApplicationState& state = State();
    // Saved before the assignment, which would put the generation back to 0 and lead the getters
    // to the folders used earlier. After the first Reset it is 1, while both folder generations
    // are -1 again, so the next read creates folders under "1".
    int generation = state.defaultGeneration + 1;
    state = ApplicationState {};
    state.defaultGeneration = generation;
    quitRequested = false;
}

} // namespace Engine
