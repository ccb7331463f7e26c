#pragma once
// Where a loadable resource comes from: a root (prefix) and the resource's own part (postfix).
// A prefix of "main" stands for the settings' global bundle storage path, an empty prefix means
// no root (a local path), any other prefix is the root itself. A plain value record.
#include <concepts>
#include <cstdint>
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

    bool operator==(const PathInfo&) const = default;

    std::string prefix;
    std::string postfix;
};

} // namespace QEV
