#pragma once
// Where a loadable resource comes from: a root (prefix) and the resource's own part (postfix).
// A prefix of "main" stands for the settings' global bundle storage path, an empty prefix means
// no root (a local path), any other prefix is the root itself. A plain value record.
#include "core/localization/Language.h"
#include "platform/engine/Application.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace QEV {

class PathInfo {
public:
    static constexpr std::string_view postfix_bundles { "Bundles" };
    static constexpr std::string_view osx_standalone_unified { "StandaloneOSX" };
    static constexpr std::string_view windows_standalone_unified { "StandaloneWindows" };
    static constexpr std::string_view android_unified { "Android" };
    static constexpr std::string_view ios_unified { "iOS" };
    static constexpr std::string_view separator { "/" };
    static constexpr std::string_view main_project_folder { "main" };
    static constexpr uint32_t without_version_folder { 4294967295u };

    PathInfo() = default;
    PathInfo(std::string prefix, std::string postfix);
    // Unique: no root (empty prefix); otherwise the global storage ("main"). The flag must be a
    // real bool, so that PathInfo("a", "b") never lands here through a pointer conversion.
    template <std::same_as<bool> Bool>
    PathInfo(std::string postfix, Bool unique)
        : postfix(std::move(postfix))
    {
        SetUnique(unique);
    }

    // True when the prefix is not "main".
    bool IsUnique() const;
    void SetUnique(bool unique);

    // ---- Roots --------------------------------------------------------------------------------
    // Null when allow_local_lang is set and the language ships with the app
    // (localized_local_storage); else the global storage path for "main", else the prefix.
    std::optional<std::string> GetRoot(Languages::Language language, bool allow_local_lang) const;
    // The root exists and begins with "https://".
    bool IsHttps(Languages::Language language, bool allow_local_lang) const;
    // No root, or one that is not https.
    bool IsLocal(Languages::Language language, bool allow_local_lang) const;

    // ---- Paths --------------------------------------------------------------------------------
    // root + platform folder + "/" + version folder + "/" (or, without a root, local root + "/" +
    // platform folder + "/"), then the language in lower case, then the postfix.
    std::string Path(Languages::Language language, std::string_view local_root, std::string_view platform_folder,
        std::string_view version_folder, bool allow_editor_redirect, bool allow_local_lang) const;
    // The streaming folder, the running platform's folder, the settings' version folder.
    std::string Path(Languages::Language language) const;
    std::string Path(Languages::Language language, std::string_view platform_folder, std::string_view version_folder,
        bool allow_editor_redirect) const;
    // As GetRoot, but an empty non-"main" prefix gives null; for a local language (or with
    // force_local) only the root's last folder is kept ("Sounds/"); a root with fewer than two
    // "/" is kept whole.
    std::optional<std::string> GetRootForResource(Languages::Language language, bool allow_local_lang, bool force_local) const;
    // A resource path in the built-in resources: root part, language in lower case, postfix.
    std::string PathResource(Languages::Language language, bool allow_local_lang, bool force_local) const;

    // "AndroidBundles", "iOSBundles", "StandaloneWindowsBundles", ... ("<Name>Bundles" otherwise).
    static std::string GetPlatformFolderName(Engine::RuntimePlatform platform);
    static std::string GetPlatformFolderName();
    // The folder of the files shipped with the app (the built-in resource folder).
    static std::string StreamingFolder();

    // The root (when any) followed by the postfix.
    std::string ToString() const;

    // Asks the download cache to drop every cached version of the bundle's file name other than
    // this one. The headless platform keeps no download cache, so there is nothing to drop.
    static void ClearOtherCachedVersions(std::string_view bundle_path, const std::array<uint8_t, 16>& version_hash);

    // Equal when prefix and postfix are both equal; the pointer form is null-safe (two nulls are
    // equal, a null and a record are not).
    bool operator==(const PathInfo&) const = default;
    bool Equals(const PathInfo& other) const { return *this == other; }
    static bool Equals(const PathInfo* a, const PathInfo* b) { return a == b || (a && b && *a == *b); }
    // Combines the hashes of the two texts: equal records hash equal.
    size_t GetHashCode() const;

    std::string prefix;
    std::string postfix;
};

} // namespace QEV
