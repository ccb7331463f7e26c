/*
 * Answers editor requests with fixed values or the running application's own data; the one
 * argument that affects a result is the default of a preference.
 */
#include "core/utility/EditorBridge.h"

namespace QEV::Utility {

bool EditorBridge::GetBoolEditorPrefs(std::string_view, bool defaultValue) { return defaultValue; }

// The call is dropped without being run, and false reports that.
bool EditorBridge::DelayCallIfNotPlaying(const std::function<void()>&) { return false; }

bool EditorBridge::DisplayDialog(std::string_view, std::string_view, std::string_view, std::string_view)
{
    return false;
}

void EditorBridge::SaveAsset(const void*) { }

Engine::RuntimePlatform EditorBridge::GetTargetPlatform() { return Engine::Application::Platform(); }

// The platform asked for is ignored; the identifier is the running application's.
std::string EditorBridge::GetApplicationBundle(Engine::RuntimePlatform)
{
    return Engine::Application::Identifier();
}

const void* EditorBridge::LoadAssetAtPathOrFindType(std::string_view) { return nullptr; }

const void* EditorBridge::TryReplaceScriptLinkInAsset(std::string_view) { return nullptr; }

} // namespace QEV::Utility
