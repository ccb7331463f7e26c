/*
 * Maps ad codes to format flags and to fixed names, with values no case returns falling through to
 * a default after each switch.
 */
#include "platform/ads/AdTypes.h"

namespace Ads {

// Kinds are consecutive numbers while formats are single bits, so a cast would be wrong: Native is
// kind 3 but flag 8.
AdFormats FormatOf(AdKind kind)
{
    switch (kind) {
    case AdKind::Banner: return AdFormats::Banner;
    case AdKind::Interstitial: return AdFormats::Interstitial;
    case AdKind::Rewarded: return AdFormats::Rewarded;
    case AdKind::Native: return AdFormats::Native;
    case AdKind::None: break;
    }
    return AdFormats::None;
}

std::string_view AdKindName(AdKind kind)
{
    switch (kind) {
    case AdKind::Banner: return "Banner";
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded";
    case AdKind::Native: return "Native";
    case AdKind::None: break;
    }
    return "None";
}

std::string_view BannerErrorName(BannerError error)
{
    switch (error) {
    case BannerError::NoFill: return "NoFill";
    case BannerError::NotReady: return "NotReady";
    case BannerError::Internal: break;
    }
    // Internal also covers a number outside the enum.
    return "Internal";
}

} // namespace Ads
