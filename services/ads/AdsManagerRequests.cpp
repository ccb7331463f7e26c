// AdsManager: interstitial and rewarded requests, the SDK's ad callbacks and the closes of
// refused requests.
#include "core/ads/AdsInterop.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "core/utility/EnumNames.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MediationManager.h"
#include "platform/engine/Preferences.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerState.h"
#include "services/ads/RevenueLevelAnalytics.h"

#include <string>

namespace QEV {

using ADS::AdKind;
using ADS::Core::AdsInterop;
using AdsManagerDetail::Initialized;
using AdsManagerDetail::State;
using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

enum class ShowOutcome {
    Refused, // nothing shown, nothing raised
    AlreadyVisible, // another full-screen ad is on screen
    Shown, // handed to the SDK
    ShowThrew, // handed to the SDK, whose call threw: the flag is clear again
};

bool IsFullscreen(AdKind kind) { return kind == AdKind::Interstitial || kind == AdKind::Rewarded; }

ShowOutcome Attempt(AdKind kind, const std::shared_ptr<Ads::MediationManager>& manager)
{
    if (!IsFullscreen(kind))
        return ShowOutcome::Refused;
    State& state = Initialized();
    const std::string name = EnumNames::ToString(kind);
    if (AdsInterop::isFullscreenAdVisible()) {
        QEVDebugExtensions::Error(QEVDebug::ADS, "Show " + name + " failed: Fullscreen Ad already visible");
        return ShowOutcome::AlreadyVisible;
    }
    if (!manager) {
        QEVDebugExtensions::Error(QEVDebug::ADS, "Show " + name + " failed: Ads Manager bridge not created");
        return ShowOutcome::Refused;
    }
    if (!manager->IsReady(ADS::ToSdk(kind))) {
        QEVDebugExtensions::Log(QEVDebug::ADS, "Show " + name + " failed. Ad not ready.");
        return ShowOutcome::Refused;
    }
    state.onScreen = kind;
    AdsInterop::SetFullscreenAdVisible(true);
    if (kind == AdKind::Rewarded)
        state.rewardedShowEvent.Invoke();
    else
        state.interstitialShowEvent.Invoke();
    QEVDebugExtensions::Log(QEVDebug::ADS, "Call Show " + name);
    try {
        manager->Show(ADS::ToSdk(kind));
    } catch (...) {
        // No event of the SDK will end this show: the screen is free again at once and the
        // caller's close comes on the next frame, as for a refusal.
        QEVDebugExtensions::LogCurrentException(QEVDebug::ADS, "Show " + name);
        state.onScreen = AdKind::None;
        AdsInterop::SetFullscreenAdVisible(false);
        return ShowOutcome::ShowThrew;
    }
    return ShowOutcome::Shown;
}

bool NothingShown(ShowOutcome outcome) { return outcome == ShowOutcome::Refused || outcome == ShowOutcome::ShowThrew; }

// A waiting switch goes on at the next write of false; while another ad is on screen the flag
// is left to that ad.
void ReleaseFlagUnlessAnAdIsOnScreen()
{
    if (!AdsInterop::isFullscreenAdVisible())
        AdsInterop::SetFullscreenAdVisible(false);
}

// The next-frame close of a refused interstitial request.
void RefusedInterstitialClose()
{
    QEVDebugExtensions::Log(QEVDebug::ADS, "Callback Interstitial Ad Closed");
    Initialized().interstitialClosedEvent.Invoke();
    ReleaseFlagUnlessAnAdIsOnScreen();
}

// The next-frame close of a refused rewarded request: runs only that request's fail action,
// never the lists of an ad on screen.
void RefusedRewardedClose(const AdsManager::Action& fail)
{
    QEVDebugExtensions::Log(QEVDebug::ADS, "Callback Rewarded Ad Closed");
    SafeEvent<void()> once(fail);
    once.InvokeAndClear();
    Initialized().rewardedClosedEvent.Invoke();
    ReleaseFlagUnlessAnAdIsOnScreen();
}

void QueueRefusedClose(AdKind kind, const AdsManager::Action& fail)
{
    if (kind == AdKind::Interstitial)
        NextFrameCall::Add(NextFrameCall::Action(&RefusedInterstitialClose));
    else
        NextFrameCall::Add(NextFrameCall::Action([fail] { RefusedRewardedClose(fail); }));
}

// True when the event belongs to the ad on screen, which it ends (end) or not; else the event is
// a stray one (a second ending of one show) and is ignored.
bool BelongsToShownAd(AdKind kind, const char* event, bool end)
{
    State& state = Initialized();
    if (state.onScreen != kind) {
        QEVDebugExtensions::Warning(QEVDebug::ADS,
            EnumNames::ToString(kind) + " Ad " + event + " ignored: no " + EnumNames::ToString(kind) + " Ad on screen");
        return false;
    }
    if (end)
        state.onScreen = AdKind::None;
    return true;
}

} // namespace

// ---- Requests ------------------------------------------------------------------------------

bool AdsManager::Show(AdKind kind)
{
    if (kind == AdKind::Banner) {
        ShowSmallBanner();
        return true;
    }
    return ShowInternal(kind, current());
}

bool AdsManager::ShowInternal(AdKind kind, const std::shared_ptr<Ads::MediationManager>& manager)
{
    switch (Attempt(kind, manager)) {
    case ShowOutcome::AlreadyVisible:
    case ShowOutcome::Shown:
        return true;
    case ShowOutcome::ShowThrew:
        // Its shown event was raised: its close must follow.
        QueueRefusedClose(kind, nullptr);
        return false;
    case ShowOutcome::Refused:
        break;
    }
    return false;
}

void AdsManager::ShowInterstitial() { ShowInterstitial(false); }

bool AdsManager::ShowInterstitial(bool)
{
    if (NothingShown(Attempt(AdKind::Interstitial, current()))) {
        QueueRefusedClose(AdKind::Interstitial, nullptr);
        return false;
    }
    return true;
}

bool AdsManager::ShowRewardedVideoAd() { return ShowRewardedVideoAd(false); }

bool AdsManager::ShowRewardedVideoAd(bool)
{
    if (NothingShown(Attempt(AdKind::Rewarded, current()))) {
        QueueRefusedClose(AdKind::Rewarded, nullptr);
        return false;
    }
    return true;
}

bool AdsManager::TryShowRewardedVideoAd(const Action& successful, const Action& fail, bool, bool)
{
    State& state = Initialized();
    if (AdsInterop::isFullscreenAdVisible()) {
        if (state.onScreen == AdKind::Rewarded) {
            QEVDebugExtensions::Warning(QEVDebug::ADS, "Rewarded video ad already displayed, subscribed to current shown.");
            state.rewardedSuccessfulOnceEvent += successful;
            state.rewardedFailOnceEvent += fail;
            return true;
        }
        // An interstitial's close would never pay or fail this request: refuse it.
        QEVDebugExtensions::Error(QEVDebug::ADS, "Show Rewarded failed: Fullscreen Ad already visible");
        QueueRefusedClose(AdKind::Rewarded, fail);
        return false;
    }
    if (NothingShown(Attempt(AdKind::Rewarded, state.current))) {
        QueueRefusedClose(AdKind::Rewarded, fail);
        return false;
    }
    state.rewardedSuccessfulOnceEvent += successful;
    state.rewardedFailOnceEvent += fail;
    return true;
}

void AdsManager::ShowRewardedAd(const Action& success, const Action& fail) { TryShowRewardedVideoAd(success, fail, false, false); }

bool AdsManager::ShowRewardedElseInterAd(const Action& successful, const Action& fail, bool)
{
    return TryShowRewardedVideoAd(successful, fail, false, false);
}

// ---- SDK callbacks -------------------------------------------------------------------------

namespace AdsManagerDetail {

void CallbackSaveImpression(const Ads::ImpressionData& impression)
{
    std::string key = std::string(AdsManager::lastNetworkPrefs) + EnumNames::ToString(ADS::FromSdk(impression.kind));
    std::string value = impression.network;
    if (!impression.creativeId.empty())
        value += "(" + impression.creativeId + ")";
    Engine::Preferences::SetString(key, value);
    ADS::RevenueLevelAnalytics::Collect(impression);
}

void CallbackBannerImpression(Ads::BannerView&, const Ads::ImpressionData& impression)
{
    QEVDebugExtensions::Log(QEVDebug::ADS, "Callback Banner Ad Shown");
    CallbackSaveImpression(impression);
}

void CallbackBannerFail(Ads::BannerView&, Ads::BannerError error)
{
    QEVDebugExtensions::Log(QEVDebug::ADS, "Callback Banner Ad Failed to Show with error: " + std::string(Ads::BannerErrorName(error)));
}

void CallbackInterstitialClosed()
{
    if (!BelongsToShownAd(AdKind::Interstitial, "closed", true))
        return;
    QEVDebugExtensions::Log(QEVDebug::ADS, "Callback Interstitial Ad Closed");
    Initialized().interstitialClosedEvent.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackInterstitialFail(const std::string& error)
{
    if (!BelongsToShownAd(AdKind::Interstitial, "failed to show", true))
        return;
    QEVDebugExtensions::Warning(QEVDebug::ADS, "Interstitial Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    Initialized().interstitialClosedEvent.Invoke();
}

void CallbackRewardCompleted()
{
    if (!BelongsToShownAd(AdKind::Rewarded, "completed", false))
        return;
    State& state = Initialized();
    QEVDebugExtensions::Log(QEVDebug::ADS, "Callback Rewarded Ad Completed");
    state.rewardedSuccessfulOnceEvent.InvokeAndClear();
    state.rewardedFailOnceEvent.Clear();
    state.rewardedCompletedEvent.Invoke();
}

void CallbackRewardFail(const std::string& error)
{
    if (!BelongsToShownAd(AdKind::Rewarded, "failed to show", true))
        return;
    State& state = Initialized();
    QEVDebugExtensions::Warning(QEVDebug::ADS, "Rewarded Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    state.rewardedFailOnceEvent.InvokeAndClear();
    state.rewardedSuccessfulOnceEvent.Clear();
    state.rewardedClosedEvent.Invoke();
}

void CallbackRewardClosed()
{
    if (!BelongsToShownAd(AdKind::Rewarded, "closed", true))
        return;
    State& state = Initialized();
    QEVDebugExtensions::Log(QEVDebug::ADS, "Callback Rewarded Ad Closed");
    Ads::AdsSettings::RestartInterstitialInterval();
    state.rewardedFailOnceEvent.InvokeAndClear();
    state.rewardedSuccessfulOnceEvent.Clear();
    state.rewardedClosedEvent.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallMuteSoundsChanged(bool mute)
{
    QEVDebugExtensions::Log(QEVDebug::ADS, std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    Ads::AdsSettings::SetMuteAdSounds(mute);
}

} // namespace AdsManagerDetail

} // namespace QEV
