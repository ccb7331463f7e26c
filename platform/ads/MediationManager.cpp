/*
 * Takes full-screen ads one at a time from show to close and queues an event for each step. Show
 * tries the scripted outcomes, the ad on screen, readiness and the behaviour in turn, then either
 * queues a failure or fills _shown. AdvanceShownAd or CloseShownAd later empties it through
 * FinishShownAd, which queues the close and the next load. The queued lambdas hold the manager
 * weakly, so events still waiting when it is destroyed do nothing. The manager must be owned by a
 * shared_ptr, or weak_from_this gives them an empty pointer.
 */
#include "platform/ads/MediationManager.h"

#include "platform/ads/AdsSettings.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <stdexcept>

namespace Ads {

namespace {

bool IsFullscreen(AdKind kind) { return kind == AdKind::Interstitial || kind == AdKind::Rewarded; }

} // namespace

MediationManager::MediationManager(AdFormats enabled, bool testAdMode, MediationExtras extras)
    : _enabled(enabled)
    , _testAdMode(testAdMode)
    , _extras(std::move(extras))
{
}

bool MediationManager::IsEnabled(AdKind kind) const { return Contains(_enabled, FormatOf(kind)); }

bool MediationManager::IsReady(AdKind kind) const
{
    if (kind == AdKind::None)
        return false;
    // Comes before the checks below, so a script can make a disabled kind ready, even in the None
    // behaviour or with an ad on screen. The optional tells a scripted false from no script.
    if (const auto& scripted = _scriptedReady[Slot(kind)])
        return *scripted;
    // The Fail behaviour is not ruled out here: such a kind can answer ready, and its show then
    // fails with No fill.
    if (!IsEnabled(kind) || AdsSdk::Behaviour() == AdsBehaviour::None)
        return false;
    // A full-screen ad on screen is not ready again until it has closed and reloaded.
    if (IsFullscreen(kind) && _shown)
        return false;
    // The interval holds back interstitials alone; rewarded ads and banners skip it.
    return kind != AdKind::Interstitial || AdsSettings::InterstitialIntervalPassed();
}

void MediationManager::Show(AdKind kind)
{
    if (!IsFullscreen(kind)) {
        Engine::Log::Error("Ads: Show takes interstitial or rewarded ads only, not " + std::string(AdKindName(kind)) + ".");
        return;
    }
    // Counted before the outcome is known, so shows that throw or fail count too.
    ++_showCounts[Slot(kind)];
    // The script is cleared before the throw, so it serves one call only. It is tried first and
    // throws even while another ad is on screen.
    if (auto& scripted = _scriptedThrow[Slot(kind)]) {
        std::string message = std::move(*scripted);
        scripted.reset();
        throw std::runtime_error(message);
    }
    // Comes before the scripted failure, so a show turned away here leaves that script waiting for
    // a later one.
    if (_shown) {
        PostShowFailure(kind, "Another ad is on screen");
        return;
    }
    if (auto& scripted = _scriptedFailure[Slot(kind)]) {
        std::string error = std::move(*scripted);
        scripted.reset();
        PostShowFailure(kind, std::move(error));
        return;
    }
    if (!IsReady(kind)) {
        PostShowFailure(kind, "No ad ready");
        return;
    }
    if (AdsSdk::Behaviour() == AdsBehaviour::Fail) {
        PostShowFailure(kind, "No fill");
        return;
    }
    // Read once per show: SetClosesHeld does not change an ad that is already on screen.
    const bool held = _closesHeld || AdsSdk::Behaviour() == AdsBehaviour::Stuck;
    // Set at once, while the opening event still waits in the queue, so a second Show before that
    // event already fails. With a show at 10.0 and a span of 2.0, the ad closes at the first frame
    // step at or after 12.0, unless held.
    _shown = ShownAd { kind, Engine::Time::unscaledTime() + AdsSdk::FullscreenSpan(), held };
    PostImpression(kind);
}

std::shared_ptr<BannerView> MediationManager::GetBannerView(BannerSize size)
{
    // Mapped before the search, so that Unset and Banner share one view instead of making two.
    if (size == BannerSize::Unset)
        size = BannerSize::Banner;
    for (const auto& view : _bannerViews) {
        if (view->Size() == size)
            return view;
    }
    // The view gets a weak pointer to its manager; a strong one would form a cycle with this list,
    // and neither would be freed.
    _bannerViews.push_back(std::make_shared<BannerView>(weak_from_this(), size));
    return _bannerViews.back();
}

bool MediationManager::TryOpenDebugger()
{
    if (AdsSdk::Behaviour() == AdsBehaviour::None)
        return false;
    ++_debuggerOpens;
    return true;
}

void MediationManager::ScriptReady(AdKind kind, bool ready)
{
    if (kind != AdKind::None)
        _scriptedReady[Slot(kind)] = ready;
}

void MediationManager::ClearScriptedReady(AdKind kind)
{
    if (kind != AdKind::None)
        _scriptedReady[Slot(kind)].reset();
}

void MediationManager::ScriptShowFailure(AdKind kind, std::string error)
{
    // Scripting the same kind again before its next show replaces the earlier text.
    if (kind != AdKind::None)
        _scriptedFailure[Slot(kind)] = std::move(error);
}

void MediationManager::ScriptShowThrow(AdKind kind, std::string message)
{
    if (kind != AdKind::None)
        _scriptedThrow[Slot(kind)] = std::move(message);
}

bool MediationManager::CloseShownAd(RewardOutcome outcome)
{
    if (!_shown)
        return false;
    FinishShownAd(outcome);
    return true;
}

std::optional<AdKind> MediationManager::ShownKind() const
{
    return _shown ? std::optional<AdKind>(_shown->kind) : std::nullopt;
}

int MediationManager::ShowCount(AdKind kind) const { return kind == AdKind::None ? 0 : _showCounts[Slot(kind)]; }

void MediationManager::AdvanceShownAd(double now)
{
    // An ad that closes by time is always earned; Skipped can come only from CloseShownAd.
    if (_shown && !_shown->held && now >= _shown->closesAt)
        FinishShownAd(RewardOutcome::Earned);
}

void MediationManager::PostLoadResults(AdFormats formats)
{
    // Read when the results are queued, so a later change of behaviour does not alter results
    // already waiting.
    const AdsBehaviour behaviour = AdsSdk::Behaviour();
    if (behaviour == AdsBehaviour::None)
        return;
    std::weak_ptr<MediationManager> weak = weak_from_this();
    for (AdKind kind : { AdKind::Interstitial, AdKind::Rewarded }) {
        // The kind must be both asked for and enabled: after a close only the closed kind is asked
        // for, so the other one gets no new result.
        if (!Contains(formats & _enabled, FormatOf(kind)))
            continue;
        if (behaviour == AdsBehaviour::Fail) {
            AdsSdk::Post([weak, kind] {
                if (auto self = weak.lock())
                    self->OnLoadFailed.Invoke(kind, "No fill");
            });
        } else {
            AdsSdk::Post([weak, kind] {
                if (auto self = weak.lock())
                    self->OnLoaded.Invoke(kind);
            });
        }
    }
}

void MediationManager::PostShowFailure(AdKind kind, std::string error)
{
    std::weak_ptr<MediationManager> weak = weak_from_this();
    // The text moves into the lambda, which runs after this call has returned.
    AdsSdk::Post([weak, kind, error = std::move(error)] {
        auto self = weak.lock();
        if (!self)
            return;
        if (kind == AdKind::Rewarded)
            self->OnRewardedFailedToShow.Invoke(error);
        else
            self->OnInterstitialFailedToShow.Invoke(error);
    });
}

void MediationManager::PostImpression(AdKind kind)
{
    std::weak_ptr<MediationManager> weak = weak_from_this();
    // The record is drawn now, at the show, and stored in the lambda, so opening and revenue carry
    // the same one. The locked pointer keeps the manager alive through both, even if a callback
    // drops another owner.
    AdsSdk::Post([weak, impression = AdsSdk::NextImpression(kind)] {
        auto self = weak.lock();
        if (!self)
            return;
        if (impression.kind == AdKind::Rewarded)
            self->OnRewardedOpening.Invoke(impression);
        else
            self->OnInterstitialOpening.Invoke(impression);
        self->OnRevenuePaid.Invoke(impression);
    });
}

void MediationManager::FinishShownAd(RewardOutcome outcome)
{
    // Needs an ad on screen, which both callers check. The kind is copied out first because the
    // reset destroys it, and the events below run with _shown already cleared.
    const AdKind kind = _shown->kind;
    _shown.reset();
    std::weak_ptr<MediationManager> weak = weak_from_this();
    AdsSdk::Post([weak, kind, outcome] {
        auto self = weak.lock();
        if (!self)
            return;
        if (kind == AdKind::Rewarded) {
            if (outcome == RewardOutcome::Earned)
                self->OnRewardedCompleted.Invoke();
            self->OnRewardedClosed.Invoke();
        } else {
            self->OnInterstitialClosed.Invoke();
        }
    });
    if (kind == AdKind::Interstitial)
        AdsSettings::NoteInterstitialClosed();
    // Posted after the close event and limited to the kind that closed.
    PostLoadResults(FormatOf(kind));
}

} // namespace Ads
