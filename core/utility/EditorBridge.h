#pragma once
// The seam to the engine's editor. The game has no editor, so every call answers the fixed value
// of a built game: not the editor, playing, nothing delayed, nothing saved, no assets found.
// Stateless.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"

namespace QEV::Utility {

class EditorBridge {
public:
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }

    static bool GetBoolEditorPrefs(std::string_view key, bool defaultValue);

    // Would run the call (or routine) later while the editor is not playing; never needed here.
    static bool DelayCallIfNotPlaying(const std::function<void()>& call);
    template <class Routine>
    static bool StartCoroutineIfNotPlaying(Routine&&)
    {
        return false;
    }

    static bool DisplayDialog(std::string_view title, std::string_view message, std::string_view ok,
        std::string_view cancel = {});
    static void SaveAsset(const void* asset);

    // The running platform and the application's identifier.
    static Engine::RuntimePlatform GetTargetPlatform();
    static std::string GetApplicationBundle(Engine::RuntimePlatform platform);

    // Editor asset lookups: always null.
    static const void* LoadAssetAtPathOrFindType(std::string_view path);
    static const void* TryReplaceScriptLinkInAsset(std::string_view path);
};

} // namespace QEV::Utility
