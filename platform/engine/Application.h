#pragma once
// What the running application knows about itself: the platform it runs on (a setting, so tests
// can run every branch), its version and identifier, its folders, the build's debug flag,
// the quit request and the addresses it opened.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class RuntimePlatform { Android, IOS, Editor, Desktop };

// "Android", "IOS", "Editor", "Desktop".
const char* RuntimePlatformName(RuntimePlatform platform);
// Parses a name as above, ignoring case; false when unknown.
bool ParseRuntimePlatform(std::string_view name, RuntimePlatform& out);

class Application {
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsEditor() { return Platform() == RuntimePlatform::Editor; }
    static bool IsMobile();

    static const std::string& Version();
    static void SetVersion(std::string version);
    // The application identifier (the store's bundle or package name).
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);

    // Folders end without a separator. Setting one creates it when missing. Until set, each is a
    // fresh folder under the system's temporary folder (a new one after every Reset).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& TemporaryCachePath();
    static void SetTemporaryCachePath(std::string path);

    // The build's debug flag: on in development builds.
    static bool IsDebugBuild();
    static void SetDebugBuild(bool on);

    // The quit path: the executable's loop ends after the frame in which it was asked.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();

    // Hands the address to the system's browser or store; headless, it only records it.
    static void OpenURL(std::string url);
    // Every address opened since the last Reset, oldest first.
    static const std::vector<std::string>& OpenedURLs();

    // Back to the defaults (Android, version "1.0.0", identifier "com.qev.dorlobus").
    static void Reset();
};

} // namespace Engine
