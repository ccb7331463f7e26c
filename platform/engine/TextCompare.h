#pragma once
// Comparing names typed by people or read from data files (keys, platforms, enum values),
// where ASCII case does not matter.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace Engine {

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace Engine
