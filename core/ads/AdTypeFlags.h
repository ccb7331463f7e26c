#pragma once
// The ad types as a set of flags: which types the ads manager supports and which are enabled.
#include <cstdint>

namespace QEV::ADS {

enum class AdTypeFlags : int32_t {
    None = 0,
    Small = 1,
    Interstitial = 2,
    Rewarded = 4,
    Native = 8,
    MediumRectangle = 16,
    Everything = 31,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b)
{
    return static_cast<AdTypeFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b)
{
    return static_cast<AdTypeFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

} // namespace QEV::ADS
