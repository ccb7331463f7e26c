// AdsManager: the start-up hook and the build of the SDK's main manager.
#include "core/ads/AdsInterop.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/AwakeStatic.h"
#include "core/services/DelayedCallHandler.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ManagerBuilder.h"
#include "platform/ads/MediationManager.h"
#include "platform/engine/Application.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerState.h"
#include "services/ads/BaseBannerLifecycle.h"
#include "services/ads/RevenueLevelAnalytics.h"

namespace QEV {

using ADS::AdTypeFlags;
using ADS::Core::AdsInterop;
using AdsManagerDetail::Initialized;
using AdsManagerDetail::State;
using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

// The SDK's format flags and the framework's ad-type flags share their values.
AdTypeFlags ToFlags(Ads::AdFormats formats) { return static_cast<AdTypeFlags>(static_cast<int32_t>(formats)); }
Ads::AdFormats ToFormats(AdTypeFlags flags) { return static_cast<Ads::AdFormats>(static_cast<uint32_t>(flags)); }

void SubscribeManagerEvents(Ads::MediationManager& manager)
{
    using namespace AdsManagerDetail;
    manager.OnInterstitialOpening.Add(&CallbackSaveImpression);
    manager.OnRewardedOpening.Add(&CallbackSaveImpression);
    manager.OnInterstitialFailedToShow.Add(&CallbackInterstitialFail);
    manager.OnInterstitialClosed.Add(&CallbackInterstitialClosed);
    manager.OnRewardedFailedToShow.Add(&CallbackRewardFail);
    manager.OnRewardedCompleted.Add(&CallbackRewardCompleted);
    manager.OnRewardedClosed.Add(&CallbackRewardClosed);
}

} // namespace

// The debug switch is set before either path, so the messages CreateManager logs already follow
// it. In the editor the manager is built at once; elsewhere the build waits for createDelay, and
// until it has run there is no banner view, so a lifecycle that wants to show the banner is
// refused by IsAllowedToShow.
void AdsManager::AwakeManager()
{
    AwakeStatic::Done<AdsManager>();
    QEVDebugExtensions::SetEnabled(QEVDebug::ADS, Ads::AdsSettings::DebugMode());
    if (Engine::Application::IsEditor()) {
        CreateManager();
        return;
    }
    DelayedCallHandler::DelayedCallScaled(DelayedCallHandler::Action(&AdsManager::CreateManager), createDelay, true);
}

// Works in a fixed order: SDK settings, banner size, formats, build, event handlers, and the
// banner's rule last. When the build throws, the method logs and returns before anything is
// subscribed, and state.current and state.bannerView stay as they were.
void AdsManager::CreateManager()
{
    State& state = Initialized();

    Ads::AdsSettings::RestartInterstitialInterval();
    Ads::AdsSettings::SetEventsOnMainThread(true);
    Ads::AdsSettings::SetAnalyticsCollection(true);
    Ads::AdsSettings::SetInterstitialsWhenVideoCostsMore(true);
    Ads::AdsSettings::SetConsent(Ads::ConsentStatus::Denied);

    Ads::ManagerBuilder builder = Ads::ManagerBuilder::FromBuildSettings();
    // A size chosen before the SDK started wins, then the one from the build settings, then the
    // plain Banner. The builder must be read before the next statement unsets its size.
    if (state.bannerSize == ADS::NoBannerSize)
        state.bannerSize = ADS::FromSdk(builder.GetBannerSize());
    builder.SetBannerSize(Ads::BannerSize::Unset); // the SDK makes no banner of its own
    if (state.bannerSize == ADS::NoBannerSize)
        state.bannerSize = ADS::BannerSize::Banner;

    const Ads::AdFormats allowed = builder.AllowedFormats();
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(ToFlags(allowed), AdTypeFlags::None);

    std::shared_ptr<Ads::MediationManager> manager;
    try {
        // The mask with allowed keeps the framework from switching on a format that the build
        // settings exclude: allowed 011 and enabled 110 give 010.
        builder.SetEnabledTypes({ ToFormats(enabled) & allowed });
        builder.AddMediationExtra(Ads::ManagerBuilder::DataProcessingOptionsExtra, "LDU_1_1000");
        // Derived from the consent set above: Accepted sends "1", every other status "0".
        builder.AddMediationExtra(Ads::ManagerBuilder::AdvertiserTrackingExtra,
            Ads::AdsSettings::Consent() == Ads::ConsentStatus::Accepted ? "1" : "0");
        manager = builder.Initialise();
    } catch (const Ads::NotSupportedError& error) {
        QEVDebugExtensions::Error(QEVDebug::ADS, error.what());
        return;
    } catch (...) {
        QEVDebugExtensions::LogCurrentException(QEVDebug::ADS, "Initialization");
        return;
    }

    state.current = manager;
    AdsInterop::OnMuteSoundsChanged() += Delegate<void(bool)>(&AdsManagerDetail::CallMuteSoundsChanged);
    // A game muted before the SDK started keeps its ads muted.
    AdsManagerDetail::CallMuteSoundsChanged(AdsInterop::muteSounds());

    state.bannerView = manager->GetBannerView(ADS::ToSdk(state.bannerSize));
    // Both handlers are in place before RestoreImpression can show the banner at the end, so its
    // first impression or failure is not missed.
    state.bannerView->OnImpression.Add(&AdsManagerDetail::CallbackBannerImpression);
    state.bannerView->OnFailed.Add(&AdsManagerDetail::CallbackBannerFail);

    SubscribeManagerEvents(*manager);
    manager->EnableReturnAd();
    ADS::RevenueLevelAnalytics::Init();

    // The hook is optional and is skipped when no ad type is enabled or the manager runs in test
    // mode.
    if (enabled != AdTypeFlags::None && !manager->IsTestAdMode() && state.lastPageAdInit) {
        try {
            state.lastPageAdInit();
        } catch (...) {
            // The banner below still gets its rule.
            QEVDebugExtensions::LogCurrentException(QEVDebug::ADS, "Last Page Ad init");
        }
    }

    // Runs last because it needs the banner view: a lifecycle that asked to show earlier got no
    // place among the ordered views and has to ask again. During a fade this call does nothing,
    // and OnScreenBecameFullyVisible applies the rule later.
    if (ADS::Core::BaseBannerLifecycle* lifecycle = state.bannerLifecycle.get())
        lifecycle->RestoreImpression();
}

} // namespace QEV
