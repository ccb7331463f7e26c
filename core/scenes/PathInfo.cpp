/*
 * Builds bundle paths from a prefix, optional platform and version folders, a lower-case language
 * name and a postfix. The prefix decides the root: main_project_folder stands for the global
 * storage path from the settings, an empty prefix means local storage, and other text is used as
 * it is. Path gives the location to load from, while PathResource leaves out the platform and
 * version folders. Languages listed in localized_local_storage are local whatever the prefix, if
 * the caller allows it.
 */
#include "core/scenes/PathInfo.h"

#include "core/services/EditorQEVSettings.h"
#include "core/services/QEVSettings.h"
#include "core/utility/EnumNames.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace QEV {

PathInfo::PathInfo(std::string prefix, std::string postfix)
    : prefix(std::move(prefix))
    , postfix(std::move(postfix))
{
}

bool PathInfo::IsUnique() const
{
    return prefix != main_project_folder;
}

void PathInfo::SetUnique(bool unique)
{
    // Either way the current prefix is lost, so a custom root has to be set again afterwards.
    prefix = unique ? std::string() : std::string(main_project_folder);
}

} // namespace QEV

// ---- Roots and paths -------------------------------------------------------------------------

namespace QEV {

namespace {

bool IsLocalLanguage(Languages::Language language)
{
    const auto& local = QEVSettings::settings().localized_local_storage;
    return std::find(local.begin(), local.end(), language) != local.end();
}

std::string LowerName(Languages::Language language)
{
    std::string name = EnumNames::ToString(language);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// Searching backwards from position 0 can match only at the start. The comparison is
// case-sensitive.
bool StartsWithHttps(std::string_view text) { return text.rfind("https://", 0) == 0; }

} // namespace

std::optional<std::string> PathInfo::GetRoot(Languages::Language language, bool allow_local_lang) const
{
    // No value means local storage. An empty prefix gives an empty string instead, which Path
    // treats the same way.
    if (allow_local_lang && IsLocalLanguage(language))
        return std::nullopt;
    if (prefix == main_project_folder)
        return QEVSettings::settings().global_bundle_storage_path;
    return prefix;
}

bool PathInfo::IsHttps(Languages::Language language, bool allow_local_lang) const
{
    std::optional<std::string> root = GetRoot(language, allow_local_lang);
    return root && StartsWithHttps(*root);
}

bool PathInfo::IsLocal(Languages::Language language, bool allow_local_lang) const
{
    // A plain negation, so a missing root and a root with another scheme both count as local.
    return !IsHttps(language, allow_local_lang);
}

std::string PathInfo::Path(Languages::Language language, std::string_view local_root, std::string_view platform_folder,
    std::string_view version_folder, bool allow_editor_redirect, bool allow_local_lang) const
{
    std::string path;
    const auto& editor = EditorQEVSettings::settings();
    // The redirect comes first and ignores prefix, platform and version: the path is then the
    // build folder, the language and the postfix.
    if (Engine::Application::IsEditor() && allow_editor_redirect && editor && editor->local_bundle_redirect) {
        path.append(editor->bundle_build_folder).append(separator);
    } else if (std::optional<std::string> root = GetRoot(language, allow_local_lang); root && !root->empty()) {
        // No separator is added after the root, so it has to end with its own.
        path.append(*root);
        if (!platform_folder.empty())
            path.append(platform_folder).append(separator);
        if (!version_folder.empty())
            path.append(version_folder).append(separator);
    } else {
        // The version folder is not used for local paths, only for those with a root.
        if (!local_root.empty())
            path.append(local_root).append(separator);
        if (!platform_folder.empty())
            path.append(platform_folder).append(separator);
    }
    if (language != Languages::None)
        path.append(LowerName(language));
    // The postfix follows the language name directly, so it must bring its own dot or separator.
    path.append(postfix);
    return path;
}

std::string PathInfo::Path(Languages::Language language) const
{
    return Path(language, StreamingFolder(), GetPlatformFolderName(),
        QEVSettings::settings().global_assets_version_folder(), true, true);
}

std::string PathInfo::Path(Languages::Language language, std::string_view platform_folder,
    std::string_view version_folder, bool allow_editor_redirect) const
{
    return Path(language, StreamingFolder(), platform_folder, version_folder, allow_editor_redirect, true);
}

std::optional<std::string> PathInfo::GetRootForResource(Languages::Language language, bool allow_local_lang,
    bool force_local) const
{
    std::string root;
    if (prefix == main_project_folder)
        root = QEVSettings::settings().global_bundle_storage_path;
    else if (prefix.empty())
        return std::nullopt;
    else
        root = prefix;
    // Here a local language shortens the root instead of dropping it as GetRoot does. Only what
    // follows the second-last slash stays: "data/store/main/" has its last two at 15 and 10, which
    // leaves "main/". A root with fewer than two slashes is returned whole.
    if (force_local || (allow_local_lang && IsLocalLanguage(language))) {
        size_t last = root.rfind('/');
        // The test for last > 0 matters because last - 1 would wrap around for a slash at position
        // 0.
        if (last != std::string::npos && last > 0) {
            size_t secondLast = root.rfind('/', last - 1);
            if (secondLast != std::string::npos)
                return root.substr(secondLast + 1);
        }
    }
    return root;
}

std::string PathInfo::PathResource(Languages::Language language, bool allow_local_lang, bool force_local) const
{
    // With no root the path is just the language name and the postfix.
    std::string path = GetRootForResource(language, allow_local_lang, force_local).value_or(std::string());
    if (language != Languages::None)
        path.append(LowerName(language));
    path.append(postfix);
    return path;
}

std::string PathInfo::GetPlatformFolderName(Engine::RuntimePlatform platform)
{
    std::string name;
    switch (platform) {
    case Engine::RuntimePlatform::Android:
        name = android_unified;
        break;
    case Engine::RuntimePlatform::IOS:
        name = ios_unified;
        break;
    default:
        // The editor and desktop players of this build are not told apart by system: their
        // enumeration names.
        name = Engine::RuntimePlatformName(platform);
        break;
    }
    return name + std::string(postfix_bundles);
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Engine::Application::Platform()); }

std::string PathInfo::StreamingFolder() { return Engine::Resources::Root(); }

size_t PathInfo::GetHashCode() const
{
    const size_t first = std::hash<std::string> {}(prefix);
    // The prefix hash also enters through the shifts, so swapping prefix and postfix normally
    // changes the result. std::hash values may differ between runs, so they should not be stored.
    return first ^ (std::hash<std::string> {}(postfix) + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
}

std::string PathInfo::ToString() const
{
    // With no language, no folders and both switches off, what remains is the resolved root
    // followed by the postfix.
    return Path(Languages::None, {}, {}, {}, false, false);
}

void PathInfo::ClearOtherCachedVersions(std::string_view, const std::array<uint8_t, 16>&) { }

} // namespace QEV
