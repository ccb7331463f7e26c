/*
 * Holds the ads facade's state, answers queries about it and passes banner commands on. The state
 * is reached through Initialized(), which fills in the defaults when needed; Reset alone takes the
 * raw storage. Banner commands go to the lifecycle object, which comes back through
 * SetBannerActiveInternal to raise the event and switch the view. Queries about full-screen ads
 * and enabled types read AdsInterop, while readiness is asked of the manager or the view, with a
 * fixed answer when that object is missing.
 */
#include "services/ads/AdsManager.h"

#include "core/ads/AdsInterop.h"
#include "core/utility/EnumNames.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MediationManager.h"
#include "platform/engine/Preferences.h"
#include "services/ServicesReset.h"
#include "services/ads/AdsManagerState.h"
#include "services/ads/SmallBannerAdLifecycle.h"

#include <utility>

namespace QEV {

using ADS::AdKind;
using ADS::BannerPosition;
using ADS::BannerSize;
using ADS::Core::AdsInterop;
using ADS::Core::BaseBannerLifecycle;
using AdsManagerDetail::Initialized;
using AdsManagerDetail::State;

namespace AdsManagerDetail {

// Never destroyed: the banner lifecycle it holds would, at exit, unregister from the fade and the
// ordered views after their own statics are gone.
State& Stored()
{
    static State* state = new State;
    return *state;
}

// The set-up runs on the first use in the process and again on the first use after Reset, so a
// lifecycle installed before a Reset has to be installed anew.
State& Initialized()
{
    State& state = Stored();
    if (state.initialized)
        return state;
    // Marked first: the default lifecycle takes no previous one, so nothing here reads the state.
    state.initialized = true;
    RegisterServicesResetHandler();
    state.bannerView = nullptr;
    state.bannerLifecycle = std::make_unique<ADS::Core::SmallBannerAdLifecycle>(nullptr);
    state.bannerSize = ADS::NoBannerSize;
    return state;
}

} // namespace AdsManagerDetail

// ---- State ---------------------------------------------------------------------------------

const std::shared_ptr<Ads::MediationManager>& AdsManager::current() { return Initialized().current; }

const std::shared_ptr<Ads::BannerView>& AdsManager::bannerView() { return Initialized().bannerView; }

// The state keeps ownership: the pointer is good only until the next SetBannerLifecycle or Reset,
// so fetch it for each use.
BaseBannerLifecycle* AdsManager::bannerLifecycle() { return Initialized().bannerLifecycle.get(); }

// Null is accepted and leaves no lifecycle; the banner commands below then do nothing and
// GetBannerVisible answers false.
void AdsManager::SetBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle)
{
    // The previous one is dropped only once the new one is in place.
    std::unique_ptr<BaseBannerLifecycle> previous = std::exchange(Initialized().bannerLifecycle, std::move(lifecycle));
}

BannerSize AdsManager::bannerSize() { return Initialized().bannerSize; }

// ---- Events --------------------------------------------------------------------------------

SafeEvent<void(bool)>& AdsManager::OnAdsEnabled() { return Initialized().adsEnabledEvent; }
// This event lives in AdsInterop, not in the state, so Reset below does not clear its subscribers.
SafeEvent<void(ADS::AdTypeFlags)>& AdsManager::OnEnabledAdsChanged() { return AdsInterop::OnEnabledAdsChanged(); }
SafeEvent<void()>& AdsManager::OnBannerShown() { return Initialized().bannerShownEvent; }
SafeEvent<void()>& AdsManager::OnBannerHidden() { return Initialized().bannerHiddenEvent; }
SafeEvent<void()>& AdsManager::OnInterstitialShown() { return Initialized().interstitialShowEvent; }
SafeEvent<void()>& AdsManager::OnInterstitialClosed() { return Initialized().interstitialClosedEvent; }
SafeEvent<void()>& AdsManager::OnRewardedShown() { return Initialized().rewardedShowEvent; }
SafeEvent<void()>& AdsManager::OnRewardedComplete() { return Initialized().rewardedCompletedEvent; }
SafeEvent<void()>& AdsManager::OnRewardedClosed() { return Initialized().rewardedClosedEvent; }

// ---- Queries -------------------------------------------------------------------------------

bool AdsManager::IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }

// Comparing with types, not with zero, demands the full set: two flags asked with one enabled
// gives false. Types without a flag set give true.
bool AdsManager::IsAdsEnabled(ADS::AdTypeFlags types) { return (AdsInterop::enabledAds() & types) == types; }

bool AdsManager::IsAdsProcessing(AdKind kind)
{
    const auto& manager = current();
    return manager && manager->IsEnabled(ADS::ToSdk(kind));
}

bool AdsManager::IsAdReady(AdKind kind)
{
    // A banner's readiness comes from its view; the manager is asked only about the other kinds.
    if (kind == AdKind::Banner) {
        const auto& view = bannerView();
        return view && view->IsReady();
    }
    const auto& manager = current();
    return manager && manager->IsReady(ADS::ToSdk(kind));
}

// Also true during a rewarded ad, as the flag does not record the kind.
bool AdsManager::IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }

bool AdsManager::IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

std::string AdsManager::GetInfoLastActiveAd(AdKind kind)
{
    // For Rewarded the key is "LastActiveNetworkRewarded", the one CallbackSaveImpression writes.
    // Changing the prefix or a value name would orphan what is already stored.
    return Engine::Preferences::GetString(std::string(lastNetworkPrefs) + EnumNames::ToString(kind));
}

// ---- Banner --------------------------------------------------------------------------------

bool AdsManager::GetBannerVisible()
{
    const BaseBannerLifecycle* lifecycle = bannerLifecycle();
    return lifecycle && lifecycle->IsVisible();
}

BannerSize AdsManager::GetAdSize()
{
    const auto& view = bannerView();
    return view ? ADS::FromSdk(view->Size()) : BannerSize::Banner;
}

BannerPosition AdsManager::GetAdPos()
{
    const auto& view = bannerView();
    return view ? ADS::FromSdk(view->Position()) : BannerPosition::BottomCenter;
}

Engine::Vector2 AdsManager::GetBannerSizeInPX()
{
    const State& state = Initialized();
    // A manager alone is not enough: the size is also zero while no view has been made.
    if (!state.current || !state.bannerView)
        return {};
    const Ads::PixelRect rect = state.bannerView->RectInPixels();
    return { static_cast<float>(rect.width), static_cast<float>(rect.height) };
}

void AdsManager::ShowSmallBanner()
{
    if (BaseBannerLifecycle* lifecycle = bannerLifecycle())
        lifecycle->Show();
}

void AdsManager::HideSmallBanner()
{
    if (BaseBannerLifecycle* lifecycle = bannerLifecycle())
        lifecycle->Hide();
}

void AdsManager::ShowSmallBanner(BannerPosition position)
{
    // The position goes first, so that Show already runs with the new one.
    SetBannerPosition(position);
    ShowSmallBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position)
{
    if (BaseBannerLifecycle* lifecycle = bannerLifecycle())
        lifecycle->SetPositionInternal(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene()
{
    if (BaseBannerLifecycle* lifecycle = bannerLifecycle())
        lifecycle->RefreshForCurrentScene();
}

// Only moves the banner; unlike RefreshSmallBannerForCurrentScene it does not ask the lifecycle to
// refresh.
void AdsManager::RefreshSmallBanner(BannerPosition position, BannerSize) { SetBannerPosition(position); }

// In both directions the event comes before the view is switched, so subscribers run while the
// view is still in its former state. Nothing compares with the previous state: a repeated call
// raises its event again.
void AdsManager::SetBannerActiveInternal(bool active)
{
    State& state = Initialized();
    if (active && state.bannerView) {
        state.bannerShownEvent.Invoke();
        state.bannerView->SetActive(true);
        return;
    }
    // Also reached with active true but no view: a show command given before the view exists is
    // reported as hidden.
    state.bannerHiddenEvent.Invoke();
    if (state.bannerView)
        state.bannerView->SetActive(false);
}

// ---- Pacing --------------------------------------------------------------------------------

void AdsManager::ResetLastInterstitialTime() { Ads::AdsSettings::RestartInterstitialInterval(); }

// ---- Reset ---------------------------------------------------------------------------------

void AdsManager::SetLastPageAdInit(Hook hook) { Initialized().lastPageAdInit = hook; }

void AdsManager::Reset()
{
    // Stored(), not Initialized(): a Reset before any use must not build a default lifecycle just
    // to drop it.
    State& state = AdsManagerDetail::Stored();
    // Goes first, so that its destructor runs while the manager and the view are still held.
    state.bannerLifecycle.reset();
    state.current = nullptr;
    state.bannerView = nullptr;
    for (SafeEvent<void()>* event : { &state.bannerShownEvent, &state.bannerHiddenEvent, &state.interstitialShowEvent,
             &state.interstitialClosedEvent, &state.rewardedShowEvent, &state.rewardedClosedEvent,
             &state.rewardedCompletedEvent, &state.rewardedSuccessfulOnceEvent, &state.rewardedFailOnceEvent })
        event->Clear();
    // Cleared apart from the loop because its handlers take a bool, which makes it another type.
    state.adsEnabledEvent.Clear();
    state.bannerSize = ADS::NoBannerSize;
    // A late SDK callback for an ad shown before the Reset now matches no ad on screen and is
    // ignored.
    state.onScreen = AdKind::None;
    state.lastPageAdInit = nullptr;
    // Cleared last: a call that comes back through Initialized() during the steps above gets the
    // state as it is, instead of building a new lifecycle halfway through.
    state.initialized = false;
}

} // namespace QEV
