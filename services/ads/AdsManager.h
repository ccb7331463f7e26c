#pragma once
// AdsManager: the one static facade through which the system shows ads. A few seconds after
// start-up it builds the ads SDK's main manager (CreateManager); it shows interstitial and
// rewarded ads on request, owns the SDK's banner view and the current banner rules object
// (BaseBannerLifecycle), turns the SDK's callbacks into the framework's events, records which ad
// network served each ad, and sends the one-time revenue-level events (RevenueLevelAnalytics).
// It has no pacing of its own: the SDK's interstitial interval is the only one.
//
// What a caller can rely on:
// - Every ShowInterstitial, ShowRewardedVideoAd and TryShowRewardedVideoAd request ends in
//   exactly one closed event of its kind: on the next frame when nothing was shown, else when
//   the ad closes or fails to show. A request made while another full-screen ad is on screen
//   hears the close of that ad instead (TryShowRewardedVideoAd joins a rewarded ad on screen,
//   and is refused, failing on the next frame, while an interstitial is on screen).
// - Show(kind) and ShowInternal queue no close when they refuse: a caller of those that waits
//   for a closed event must check the answer.
// - The full-screen flag (AdsInterop) is written true when an ad is handed to the SDK and false
//   when it ends; a refused request writes false on its next-frame close only while no
//   full-screen ad is on screen, so that a switch waiting for an ad goes on.
// - A reward is paid once: the success actions run only when the reward is earned, the fail
//   actions when the ad failed, closed without a reward or was refused; each at most once.
//
// Lifetime: the state is made on first use (the default banner lifecycle first), lives for the
// process and is forgotten by Engine::Reset. Until CreateManager has succeeded there is no
// manager: readiness answers false and requests are refused. Main thread only.
#include "core/ads/AdTypeFlags.h"
#include "core/utility/Delegate.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/Vector.h"
#include "services/ads/AdsCodes.h"

#include <memory>
#include <string>

namespace Ads {
class BannerView;
class MediationManager;
struct ImpressionData;
}

namespace QEV::ADS::Core {
class BaseBannerLifecycle;
}

namespace QEV {

class AdsManager {
public:
    using Action = Delegate<void()>;
    using Hook = void (*)();

    // Preference key prefix of the last ad network per kind.
    static constexpr const char* lastNetworkPrefs = "LastActiveNetwork";
    // Scaled seconds after start-up before the manager is built (not in the editor).
    static constexpr float createDelay = 5.0f;

    // Does nothing: every member is static.
    AdsManager() = default;

    // ---- State --------------------------------------------------------------------------------
    // The SDK's main manager; null until CreateManager succeeds.
    static const std::shared_ptr<Ads::MediationManager>& current();
    // The banner view made for bannerSize; null until then.
    static const std::shared_ptr<Ads::BannerView>& bannerView();
    // The current banner rules object.
    static ADS::Core::BaseBannerLifecycle* bannerLifecycle();
    static ADS::Core::BaseBannerLifecycle* smallBannerLifecycle() { return bannerLifecycle(); }
    // Installs a lifecycle in place of the current one, which is dropped. Construct a lifecycle
    // only to hand it here at once: its constructor takes over the current one's state.
    static void SetBannerLifecycle(std::unique_ptr<ADS::Core::BaseBannerLifecycle> lifecycle);
    // NoBannerSize until CreateManager chose one.
    static ADS::BannerSize bannerSize();

    // ---- Events -------------------------------------------------------------------------------
    // Offered for subscribers; nothing raises it.
    static SafeEvent<void(bool)>& OnAdsEnabled();
    // AdsInterop's event of the enabled ad types.
    static SafeEvent<void(ADS::AdTypeFlags)>& OnEnabledAdsChanged();
    static SafeEvent<void()>& OnBannerShown();
    static SafeEvent<void()>& OnBannerHidden();
    static SafeEvent<void()>& OnInterstitialShown();
    static SafeEvent<void()>& OnInterstitialClosed();
    static SafeEvent<void()>& OnRewardedShown();
    static SafeEvent<void()>& OnRewardedComplete();
    static SafeEvent<void()>& OnRewardedClosed();

    // ---- Queries ------------------------------------------------------------------------------
    static bool IsAdsEnabled();
    // Every flag of the types is enabled.
    static bool IsAdsEnabled(ADS::AdTypeFlags types);
    // The manager has the kind enabled; false without a manager.
    static bool IsAdsProcessing(ADS::AdKind kind);
    static bool IsAdReady(ADS::AdKind kind);
    static bool IsInterstitialReady() { return IsAdReady(ADS::AdKind::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(ADS::AdKind::Rewarded); }
    // Both answer the one full-screen flag.
    static bool IsDisplayedInterstitial();
    static bool IsDisplayedRewardedVideo();
    // The network that served the latest impression of the kind; empty when none.
    static std::string GetInfoLastActiveAd(ADS::AdKind kind);

    // ---- Banner -------------------------------------------------------------------------------
    static bool GetBannerVisible();
    // Banner without a view.
    static ADS::BannerSize GetAdSize();
    // BottomCenter without a view.
    static ADS::BannerPosition GetAdPos();
    // Width and height in pixels; (0, 0) while no manager exists.
    static Engine::Vector2 GetBannerSizeInPX();
    // Forced until the next screen fade begins.
    static void ShowSmallBanner();
    static void HideSmallBanner();
    static void ShowSmallBanner(ADS::BannerPosition position);
    static void SetBannerPosition(ADS::BannerPosition position);
    // Ends the forced commands and applies the scene's rule.
    static void RefreshSmallBannerForCurrentScene();
    // The size is ignored.
    static void RefreshSmallBanner(ADS::BannerPosition position, ADS::BannerSize size);
    // For the banner lifecycle only: shows the view (raising OnBannerShown) when active and a
    // view exists, else raises OnBannerHidden and hides the view.
    static void SetBannerActiveInternal(bool active);

    // ---- Pacing -------------------------------------------------------------------------------
    // Restarts the SDK's interstitial interval.
    static void ResetLastInterstitialTime();
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0.0f; }
    static void SetInterDelayDone() { }

    // ---- Requests -----------------------------------------------------------------------------
    // Banner: ShowSmallBanner and true. Other kinds: ShowInternal with the current manager; a
    // refusal queues no close.
    static bool Show(ADS::AdKind kind);
    // The common step of interstitial and rewarded requests: false for another kind, while no
    // manager exists or when the ad is not ready; true when it was handed to the SDK, and also
    // while another full-screen ad is visible (the caller then hears that ad's close). Queues no
    // close when it refuses; a show call of the SDK that throws answers false and is closed on
    // the next frame, as its shown event was raised.
    static bool ShowInternal(ADS::AdKind kind, const std::shared_ptr<Ads::MediationManager>& manager);
    static void ShowInterstitial();
    // The same; answers whether the request was taken (the flag is ignored).
    static bool ShowInterstitial(bool ignore_delay);
    static bool ShowRewardedVideoAd();
    static bool ShowRewardedVideoAd(bool ignore_delay);
    // successful runs when the reward is earned, fail when it is not (on the next frame when
    // refused). The two flags are ignored.
    static bool TryShowRewardedVideoAd(
        const Action& successful, const Action& fail, bool successOnDisabled = false, bool not_used = false);
    static void ShowRewardedAd(const Action& success, const Action& fail);
    // Never falls back to an interstitial.
    static bool ShowRewardedElseInterAd(const Action& successful, const Action& fail, bool successOnDisabled = false);

    // ---- Start-up -----------------------------------------------------------------------------
    // The start-up hook (after-scene wave, gated): builds the manager at once in the editor,
    // else createDelay scaled seconds later.
    static void AwakeManager();
    static void CreateManager();
    // Called by CreateManager once the manager is built, unless no ad type is enabled or the
    // manager is in test-ad mode: the last-page ad's initialiser. Null: nothing is called.
    static void SetLastPageAdInit(Hook hook);

    // Forgets everything (the services reset handler calls it).
    static void Reset();
};

} // namespace QEV
