#pragma once
// The settings facade: loads the record "ProjectSettings" from the built-in resources on first
// use and keeps it for the process. Loading also sets the start-up switch (AwakeStatic::enabled).
// Main thread only.
#include "core/services/QEVSettingsData.h"

namespace QEV {

class QEVSettings {
public:
    // Loads the record: a missing resource gives the defaults silently; a damaged one is logged
    // and gives the defaults. Then copies static_awake_initialization into AwakeStatic::enabled.
    static void Init();

    // The loaded record; loads it on first use. The reference stays valid for the process.
    static QEVSettingsData& settings();

    // In the game: asset_bundle_storage_enabled. In the editor: whether the editor record allows
    // bundles while playing in the editor (false without one).
    static bool AllowedAssetBundles();

    // Forgets the loaded record, so that the next use loads it again, clears isUnlockedProgress
    // and turns the start-up switch back on.
    static void ResetForTests();

    // Set by the developer menu's "Unlock progress" toggle.
    static inline bool isUnlockedProgress { false };

private:
    // The loaded record, kept in a function-local static so that it exists before any use.
    static Linker::ProjectSettingsContainer& container();
    static inline bool loaded { false };
};

} // namespace QEV
