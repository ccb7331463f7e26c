#pragma once
// A main manager of the ads mediation stand-in, built by ManagerBuilder::Initialise for a set of
// enabled formats. It answers readiness per kind, shows interstitial and rewarded ads, makes one
// banner view per size, and raises the SDK's events through the frame loop (AdsSdk): never from
// inside the call that caused them.
//
// A show ends in exactly one of failed-to-show or closed; a rewarded ad raises completed before
// its close when the reward is earned. Opening carries the impression record, and a revenue event
// with the same record follows it. What the manager does is set by AdsSdk::Behaviour, and tests
// script on top of it: readiness per kind, the failure of the next show, and closes that wait
// for CloseShownAd. Owned by AdsSdk until Engine::Reset; main thread only.
#include "platform/ads/AdTypes.h"
#include "platform/engine/CallbackList.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ads {

class BannerView;

// The five texts of the ad shown on the app's last page.
struct LastPageContent {
    std::string title;
    std::string description;
    std::string iconUrl;
    std::string storeUrl;
    std::string buttonText;
};

enum class RewardOutcome {
    Earned, // completed, then closed
    Skipped, // closed early, no reward
};

using MediationExtras = std::vector<std::pair<std::string, std::string>>;

class MediationManager : public std::enable_shared_from_this<MediationManager> {
public:
    MediationManager(AdFormats enabled, bool testAdMode, MediationExtras extras);
    MediationManager(const MediationManager&) = delete;
    MediationManager& operator=(const MediationManager&) = delete;

    // ---- What the game calls --------------------------------------------------------------------
    bool IsReady(AdKind kind) const;
    bool IsEnabled(AdKind kind) const;
    // Interstitial or Rewarded; another kind is refused with an error log and raises nothing.
    // Throws only when a test scripted it (ScriptShowThrow).
    void Show(AdKind kind);
    // The same view for the same size; Unset asks for Banner.
    std::shared_ptr<BannerView> GetBannerView(BannerSize size);
    bool IsTestAdMode() const { return _testAdMode; }
    void SetLastPageContent(LastPageContent content) { _lastPage = std::move(content); }
    void EnableReturnAd() { _returnAdEnabled = true; }
    // Opens the stand-in's debugger screen (only counted here); false when the manager is in a
    // behaviour that never fills (None).
    bool TryOpenDebugger();

    // ---- Events ---------------------------------------------------------------------------------
    Engine::CallbackList<AdKind> OnLoaded { "Ads: loaded" };
    Engine::CallbackList<AdKind, const std::string&> OnLoadFailed { "Ads: load failed" };
    Engine::CallbackList<const ImpressionData&> OnInterstitialOpening { "Ads: interstitial opening" };
    Engine::CallbackList<const std::string&> OnInterstitialFailedToShow { "Ads: interstitial failed to show" };
    Engine::CallbackList<> OnInterstitialClosed { "Ads: interstitial closed" };
    Engine::CallbackList<const ImpressionData&> OnRewardedOpening { "Ads: rewarded opening" };
    Engine::CallbackList<const std::string&> OnRewardedFailedToShow { "Ads: rewarded failed to show" };
    Engine::CallbackList<> OnRewardedCompleted { "Ads: rewarded completed" };
    Engine::CallbackList<> OnRewardedClosed { "Ads: rewarded closed" };
    // Every impression, banner ones included.
    Engine::CallbackList<const ImpressionData&> OnRevenuePaid { "Ads: revenue paid" };

    // ---- What tests script and read -------------------------------------------------------------
    // Overrides the behaviour's readiness for the kind (Banner: the banner views).
    void ScriptReady(AdKind kind, bool ready);
    void ClearScriptedReady(AdKind kind);
    // The next show of the kind fails with this text.
    void ScriptShowFailure(AdKind kind, std::string error);
    // The next show call of the kind throws std::runtime_error with this text at once, raising
    // nothing (a broken SDK bridge).
    void ScriptShowThrow(AdKind kind, std::string message);
    // While held, a shown ad stays until CloseShownAd (as in the Stuck behaviour).
    void SetClosesHeld(bool held) { _closesHeld = held; }
    // Ends the ad on screen as the outcome says; false when none is shown.
    bool CloseShownAd(RewardOutcome outcome = RewardOutcome::Earned);
    // The kind on screen, or null.
    std::optional<AdKind> ShownKind() const;
    int ShowCount(AdKind kind) const;
    AdFormats EnabledFormats() const { return _enabled; }
    const MediationExtras& Extras() const { return _extras; }
    const LastPageContent& LastPage() const { return _lastPage; }
    bool ReturnAdEnabled() const { return _returnAdEnabled; }
    int DebuggerOpenCount() const { return _debuggerOpens; }

    // ---- Used by the stand-in itself ------------------------------------------------------------
    // Queues the load results of the enabled full-screen kinds (after building and each close).
    void PostLoadResults(AdFormats formats);
    // Closes a filled ad whose span has passed (frame step).
    void AdvanceShownAd(double now);

private:
    struct ShownAd {
        AdKind kind { AdKind::None };
        double closesAt { 0.0 };
        bool held { false };
    };

    static size_t Slot(AdKind kind) { return static_cast<size_t>(kind); }
    void PostShowFailure(AdKind kind, std::string error);
    void PostImpression(AdKind kind);
    void FinishShownAd(RewardOutcome outcome);

    AdFormats _enabled { AdFormats::None };
    bool _testAdMode { false };
    MediationExtras _extras;
    LastPageContent _lastPage;
    bool _returnAdEnabled { false };
    bool _closesHeld { false };
    int _debuggerOpens { 0 };
    std::optional<ShownAd> _shown;
    std::array<std::optional<bool>, 5> _scriptedReady {};
    std::array<std::optional<std::string>, 5> _scriptedFailure {};
    std::array<std::optional<std::string>, 5> _scriptedThrow {};
    std::array<int, 5> _showCounts {};
    std::vector<std::shared_ptr<BannerView>> _bannerViews;
};

} // namespace Ads
