/*
 * Builds a manager from the build settings and turns its events into plain strings that a test can
 * compare as one ordered list. Attach the recorder before the frame that delivers load results, or
 * they are missed. The handlers keep a pointer to the recorder, so it must stay in place and
 * outlive the manager's last event. Banner views raise their own events, which are not recorded
 * here.
 */
#pragma once
// Shared pieces of the ads stand-in tests: a manager built for every format and a recorder that
// lists each event of a manager in order, with the frame phase it arrived in.
#include "platform/ads/AdsSdk.h"
#include "platform/ads/ManagerBuilder.h"
#include "platform/ads/MediationManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

#include <memory>
#include <string>
#include <vector>

// The types asked for are cut down to those the build settings allow, so All can still give fewer
// formats.
inline std::shared_ptr<Ads::MediationManager> BuildManager(Ads::AdFormats types = Ads::AdFormats::All)
{
    Ads::ManagerBuilder builder = Ads::ManagerBuilder::FromBuildSettings();
    builder.SetEnabledTypes({ types });
    return builder.Initialise();
}

struct EventRecorder {
    std::vector<std::string> events;
    // Once false it stays false: a single event outside the animator phase marks the whole
    // recording, even after events is cleared.
    bool allInAnimatorPhase { true };

    void Note(std::string text)
    {
        // Read while the event is being raised, since the phase will have moved on by the time a
        // test looks at the list.
        if (Engine::CurrentPhase() != Engine::FramePhase::Animators)
            allInAnimatorPhase = false;
        events.push_back(std::move(text));
    }

    void Attach(Ads::MediationManager& manager)
    {
        using Ads::AdKind;
        manager.OnLoaded.Add([this](AdKind kind) { Note("loaded " + std::string(Ads::AdKindName(kind))); });
        manager.OnLoadFailed.Add([this](AdKind kind, const std::string& error) {
            Note("load failed " + std::string(Ads::AdKindName(kind)) + ": " + error);
        });
        manager.OnInterstitialOpening.Add([this](const Ads::ImpressionData&) { Note("interstitial opening"); });
        manager.OnInterstitialFailedToShow.Add([this](const std::string& error) { Note("interstitial failed: " + error); });
        manager.OnInterstitialClosed.Add([this] { Note("interstitial closed"); });
        manager.OnRewardedOpening.Add([this](const Ads::ImpressionData&) { Note("rewarded opening"); });
        manager.OnRewardedFailedToShow.Add([this](const std::string& error) { Note("rewarded failed: " + error); });
        manager.OnRewardedCompleted.Add([this] { Note("rewarded completed"); });
        manager.OnRewardedClosed.Add([this] { Note("rewarded closed"); });
        manager.OnRevenuePaid.Add([this](const Ads::ImpressionData& impression) {
            Note("revenue " + std::string(Ads::AdKindName(impression.kind)));
        });
    }
};
