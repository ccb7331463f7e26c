#pragma once
// The static state of AdsManager, shared by its source files (not for other callers).
#include "services/ads/AdsManager.h"
#include "services/ads/BaseBannerLifecycle.h"

#include <memory>

namespace QEV::AdsManagerDetail {

struct State {
    bool initialized { false };
    std::shared_ptr<Ads::MediationManager> current;
    std::shared_ptr<Ads::BannerView> bannerView;
    std::unique_ptr<ADS::Core::BaseBannerLifecycle> bannerLifecycle;
    SafeEvent<void(bool)> adsEnabledEvent;
    SafeEvent<void()> bannerShownEvent;
    SafeEvent<void()> bannerHiddenEvent;
    SafeEvent<void()> interstitialShowEvent;
    SafeEvent<void()> interstitialClosedEvent;
    SafeEvent<void()> rewardedShowEvent;
    SafeEvent<void()> rewardedClosedEvent;
    SafeEvent<void()> rewardedCompletedEvent;
    // One-shot lists of the rewarded ad on screen: run at most once, then emptied or dropped.
    SafeEvent<void()> rewardedSuccessfulOnceEvent;
    SafeEvent<void()> rewardedFailOnceEvent;
    ADS::BannerSize bannerSize { ADS::NoBannerSize };
    // The full-screen kind handed to the SDK whose close or failure has not come yet; None when
    // none. The SDK's events of a kind that is not on screen are ignored.
    ADS::AdKind onScreen { ADS::AdKind::None };
    AdsManager::Hook lastPageAdInit { nullptr };
};

// The state as it stands, without making it.
State& Stored();

// The state, made on first use as the class's static constructor would: the default banner
// lifecycle is installed before anything else reads it.
State& Initialized();

// The SDK callbacks and the closes of refused requests.
void CallbackSaveImpression(const Ads::ImpressionData& impression);
void CallbackBannerImpression(Ads::BannerView& view, const Ads::ImpressionData& impression);
void CallbackBannerFail(Ads::BannerView& view, Ads::BannerError error);
void CallbackInterstitialClosed();
void CallbackInterstitialFail(const std::string& error);
void CallbackRewardCompleted();
void CallbackRewardFail(const std::string& error);
void CallbackRewardClosed();
void CallMuteSoundsChanged(bool mute);

} // namespace QEV::AdsManagerDetail
