#pragma once
// The ads SDK's codes as the ads facade and the banner rules pass them: the ad kind, the banner
// position and the banner size. The numbers are the SDK's own (platform/ads/AdTypes.h) and cross
// its boundary unchanged; the value names are used in log lines and preference keys.
#include "core/utility/EnumNames.h"
#include "platform/ads/AdTypes.h"

namespace QEV::ADS {

enum class AdKind : int {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
    Native = 3,
    None = 4,
};

// No value 6.
enum class BannerPosition : int {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomCenter = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Undefined = 7,
};

// 0 (no named value) means that no size is chosen yet.
enum class BannerSize : int {
    Banner = 1,
    AdaptiveBanner = 2,
    SmartBanner = 3,
    Leaderboard = 4,
    MediumRectangle = 5,
    AdaptiveFullWidth = 6,
    ThinBanner = 7,
};
constexpr BannerSize NoBannerSize = static_cast<BannerSize>(0);

// Conversions at the SDK's boundary.
constexpr Ads::AdKind ToSdk(AdKind kind) { return static_cast<Ads::AdKind>(kind); }
constexpr Ads::BannerPosition ToSdk(BannerPosition position) { return static_cast<Ads::BannerPosition>(position); }
constexpr Ads::BannerSize ToSdk(BannerSize size) { return static_cast<Ads::BannerSize>(size); }
constexpr AdKind FromSdk(Ads::AdKind kind) { return static_cast<AdKind>(kind); }
constexpr BannerPosition FromSdk(Ads::BannerPosition position) { return static_cast<BannerPosition>(position); }
constexpr BannerSize FromSdk(Ads::BannerSize size) { return static_cast<BannerSize>(size); }

} // namespace QEV::ADS

template <>
struct QEV::EnumValues<QEV::ADS::AdKind> {
    using AdKind = QEV::ADS::AdKind;
    static constexpr EnumEntry<AdKind> values[] {
        { AdKind::Banner, "Banner" },
        { AdKind::Interstitial, "Interstitial" },
        { AdKind::Rewarded, "Rewarded" },
        { AdKind::Native, "Native" },
        { AdKind::None, "None" },
    };
};

template <>
struct QEV::EnumValues<QEV::ADS::BannerPosition> {
    using BannerPosition = QEV::ADS::BannerPosition;
    static constexpr EnumEntry<BannerPosition> values[] {
        { BannerPosition::TopCenter, "TopCenter" },
        { BannerPosition::TopLeft, "TopLeft" },
        { BannerPosition::TopRight, "TopRight" },
        { BannerPosition::BottomCenter, "BottomCenter" },
        { BannerPosition::BottomLeft, "BottomLeft" },
        { BannerPosition::BottomRight, "BottomRight" },
        { BannerPosition::Undefined, "Undefined" },
    };
};

template <>
struct QEV::EnumValues<QEV::ADS::BannerSize> {
    using BannerSize = QEV::ADS::BannerSize;
    static constexpr EnumEntry<BannerSize> values[] {
        { BannerSize::Banner, "Banner" },
        { BannerSize::AdaptiveBanner, "AdaptiveBanner" },
        { BannerSize::SmartBanner, "SmartBanner" },
        { BannerSize::Leaderboard, "Leaderboard" },
        { BannerSize::MediumRectangle, "MediumRectangle" },
        { BannerSize::AdaptiveFullWidth, "AdaptiveFullWidth" },
        { BannerSize::ThinBanner, "ThinBanner" },
    };
};
