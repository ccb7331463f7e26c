#pragma once
// The settings facade: loads the record "ProjectSettings" from the built-in resources once and
// keeps it for the process. Loading also sets the start-up switch (AwakeStatic::enabled).
//
// Threads: RegisterCore loads the record at start-up, before any worker exists; after that every
// thread may read settings() (the log channels' defaults do). Should two threads ask before it
// is loaded, one loads and the other waits for it. Writing the record (tests do) and
// ResetForTests are for the main thread while no worker reads.
#include <atomic>
#include <mutex>

#include "core/services/QEVSettingsData.h"

namespace Engine {
class RectTransform;
}

namespace QEV {

class QEVSettings {
public:
    // Loads the record unless it is loaded: a missing resource gives the defaults silently; a
    // damaged or unreadable one is logged and gives the defaults. Then copies
    // static_awake_initialization into AwakeStatic::enabled.
    static void Init();

    // The loaded record; loads it on first use. The reference stays valid for the process.
    static QEVSettingsData& settings();

    // In the game: asset_bundle_storage_enabled. In the editor: whether the editor record allows
    // bundles while playing in the editor (false without one).
    static bool AllowedAssetBundles();

    // The developer-menu toggle "Unlock progress" (kind Utility, priority 0); see
    // QEVSettingsHiddenMenu. Main thread only.
    static void AddUnlockProgressToHiddenMenu(Engine::RectTransform* row);

    // Forgets the loaded record (and the editor record), so that the next use loads it again,
    // clears isUnlockedProgress and turns the start-up switch back on. Engine::Reset calls it.
    static void ResetForTests();

    // Set by the developer menu's "Unlock progress" toggle.
    static inline bool isUnlockedProgress { false };

private:
    // The loaded record, kept in a function-local static so that it exists before any use.
    static Linker::ProjectSettingsContainer& container();
    static Linker::ProjectSettingsContainer ReadRecord();

    static inline std::mutex loadLock;
    // Set (release) once container() holds the loaded record; read (acquire) without the lock.
    static inline std::atomic<bool> loaded { false };
};

} // namespace QEV
