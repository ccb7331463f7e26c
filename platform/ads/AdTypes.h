#pragma once
// The codes of the ads mediation stand-in: ad kinds, format flags, banner positions and sizes,
// consent, banner error codes and the impression record that opening and banner events carry.
// The numeric values are the SDK's own and cross its boundary unchanged.
#include <cstdint>
#include <string>
#include <string_view>

namespace Ads {

enum class AdKind : int {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
    Native = 3,
    None = 4,
};

// A set of ad formats, as the build settings allow them and the builder enables them.
enum class AdFormats : uint32_t {
    None = 0,
    Banner = 1u << 0,
    Interstitial = 1u << 1,
    Rewarded = 1u << 2,
    Native = 1u << 3,
    All = Banner | Interstitial | Rewarded | Native,
};
constexpr AdFormats operator|(AdFormats a, AdFormats b) { return AdFormats(uint32_t(a) | uint32_t(b)); }
constexpr AdFormats operator&(AdFormats a, AdFormats b) { return AdFormats(uint32_t(a) & uint32_t(b)); }
// The format flag of a kind; None for AdKind::None.
AdFormats FormatOf(AdKind kind);
constexpr bool Contains(AdFormats set, AdFormats format) { return format != AdFormats::None && (set & format) == format; }

enum class BannerPosition : int {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomCenter = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Undefined = 7,
};

// 0 is no size chosen yet.
enum class BannerSize : int {
    Unset = 0,
    Banner = 1,
    AdaptiveBanner = 2,
    SmartBanner = 3,
    Leaderboard = 4,
    MediumRectangle = 5,
    AdaptiveFullWidth = 6,
    ThinBanner = 7,
};

enum class ConsentStatus : int {
    Undefined = 0,
    Accepted = 1,
    Denied = 2,
};

enum class BannerError : int {
    NoFill = 0,
    NotReady = 1,
    Internal = 2,
};

struct ImpressionData {
    AdKind kind { AdKind::None };
    std::string network;
    std::string creativeId; // may be empty
    double lifetimeRevenue { 0.0 }; // USD, every impression of the process so far
    int depth { 0 }; // impressions so far, this one included
};

struct PixelRect {
    // Top-left corner, measured from the screen's top-left corner, y downwards.
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
};

// Value names: "Banner", "Interstitial", "Rewarded", "Native", "None".
std::string_view AdKindName(AdKind kind);
// "NoFill", "NotReady", "Internal".
std::string_view BannerErrorName(BannerError error);

} // namespace Ads
