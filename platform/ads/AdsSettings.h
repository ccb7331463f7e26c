#pragma once
// The mediation stand-in's global settings object: the interstitial interval and its restart,
// event delivery on the main thread, analytics collection, interstitials where video earns less,
// consent, muted ad sounds and the debug mode. Tests read back what the game set. Engine::Reset
// restores the defaults. Main thread only.
#include "platform/ads/AdTypes.h"

#include <string_view>

namespace Ads {

class AdsSettings {
public:
    AdsSettings() = delete;

    // ---- Interstitial interval ------------------------------------------------------------------
    // The SDK's own pacing: an interstitial is ready only once the interval has passed since the
    // later of the last restart and the close of the last interstitial (a process that has done
    // neither may show one at once). Real (unscaled) time.
    // Restarts the minimum wait between interstitials at the current real time.
    static void RestartInterstitialInterval();
    // The close of an interstitial (the stand-in's manager calls it).
    static void NoteInterstitialClosed();
    static bool InterstitialIntervalPassed();
    static int IntervalRestartCount() { return _intervalRestarts; }
    static double IntervalStartedAt() { return _intervalStartedAt; }
    static float InterstitialInterval() { return _interstitialInterval; }
    static void SetInterstitialInterval(float seconds) { Touch(); _interstitialInterval = seconds < 0.0f ? 0.0f : seconds; }

    // ---- Switches -------------------------------------------------------------------------------
    // The stand-in always delivers on the main thread, in a frame; the flag is kept as set.
    static bool EventsOnMainThread() { return _eventsOnMainThread; }
    static void SetEventsOnMainThread(bool on) { Touch(); _eventsOnMainThread = on; }
    static bool AnalyticsCollection() { return _analyticsCollection; }
    static void SetAnalyticsCollection(bool on) { Touch(); _analyticsCollection = on; }
    static bool InterstitialsWhenVideoCostsMore() { return _interstitialsWhenVideoCostsMore; }
    static void SetInterstitialsWhenVideoCostsMore(bool on) { Touch(); _interstitialsWhenVideoCostsMore = on; }
    static ConsentStatus Consent() { return _consent; }
    static void SetConsent(ConsentStatus status) { Touch(); _consent = status; }
    static bool MuteAdSounds() { return _muteAdSounds; }
    static void SetMuteAdSounds(bool mute) { Touch(); _muteAdSounds = mute; }
    static bool DebugMode() { return _debugMode; }
    static void SetDebugMode(bool on) { Touch(); _debugMode = on; }
    static std::string_view Version() { return "1.0.0-standin"; }

    // Restores the defaults (Engine::Reset calls it).
    static void Reset();

private:
    // Hooks the stand-in into Engine::Reset before the first change.
    static void Touch();

    static inline int _intervalRestarts { 0 };
    static inline double _intervalStartedAt { 0.0 };
    static inline bool _pacing { false }; // a restart or a close has started the interval
    static inline double _pacingSince { 0.0 };
    static inline float _interstitialInterval { 90.0f };
    static inline bool _eventsOnMainThread { false };
    static inline bool _analyticsCollection { false };
    static inline bool _interstitialsWhenVideoCostsMore { false };
    static inline ConsentStatus _consent { ConsentStatus::Undefined };
    static inline bool _muteAdSounds { false };
    static inline bool _debugMode { false };
};

} // namespace Ads
