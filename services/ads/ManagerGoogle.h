#pragma once
// ManagerGoogle: older entry points kept for callers of an earlier interface; each forwards to
// AdsManager and ignores the arguments it no longer needs.
#include "services/ads/AdsManager.h"

#include <string_view>

namespace QEV {

class ManagerGoogle final : public AdsManager {
public:
    static bool Show(ADS::AdKind kind, std::string_view network)
    {
        (void)network;
        return AdsManager::Show(kind);
    }
    static bool IsAdmobEnabled() { return IsAdsEnabled(); }
    static void HideSmallBanner(bool not_used_arg)
    {
        (void)not_used_arg;
        AdsManager::HideSmallBanner();
    }
    static void ShowSmallBanner(bool not_used_arg, ADS::BannerPosition ad_pos)
    {
        (void)not_used_arg;
        AdsManager::ShowSmallBanner(ad_pos);
    }
    static bool ShowInterstitial(bool not_used_arg, bool ignore_delay)
    {
        (void)not_used_arg;
        (void)ignore_delay;
        return AdsManager::ShowInterstitial(false);
    }
    static void ShowFullscreenBanner(bool not_used_arg, bool ignore_delay)
    {
        (void)not_used_arg;
        (void)ignore_delay;
        AdsManager::ShowInterstitial();
    }
    static bool ShowRewardedVideoAd(bool not_used_arg, bool ignore_delay)
    {
        (void)not_used_arg;
        (void)ignore_delay;
        return AdsManager::ShowRewardedVideoAd(false);
    }
};

} // namespace QEV
