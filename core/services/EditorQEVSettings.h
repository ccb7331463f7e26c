#pragma once
// The editor's own settings record: how the editor redirects bundles to local builds, where it
// builds them, the sound folder names, and whether asset bundles are allowed while playing in the
// editor. It is read only when running in the editor (from the resource "EditorQEVSettings");
// in the game it stays empty. Build signing data is kept in the build environment, never in a
// record of the game's data.
#include <optional>
#include <string>
#include <vector>

namespace QEV {

struct EditorQEVSettingsData {
    bool local_bundle_redirect { false };
    std::string bundle_build_folder { "AssetBundles" };
    std::vector<std::string> sound_folder_names;
    bool allow_asset_bundles_in_editor { false };
};

class EditorQEVSettings {
public:
    EditorQEVSettings() = delete;

    // The editor record, loaded on first use in the editor; empty everywhere else (and in the
    // editor when the resource is missing or damaged, which is logged). Safe when two threads
    // ask at once: one loads, the other waits.
    static const std::optional<EditorQEVSettingsData>& settings();
    // Forgets the record; QEVSettings::ResetForTests (so Engine::Reset) calls it.
    static void ResetForTests();
};

// Marks an editor field that picks a bundle by its index; it has no behaviour in the game.
struct BundleIndexAttribute { };

} // namespace QEV
