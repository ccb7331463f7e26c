/*
 * Keeps the interstitial pacing clock and restores the settings' defaults; a restart or a close
 * starts the clock, and the readiness test compares it with the interval.
 */
#include "platform/ads/AdsSettings.h"

#include "platform/ads/AdsSdk.h"
#include "platform/engine/Time.h"

namespace Ads {

void AdsSettings::Touch() { AdsSdk::EnsureHooked(); }

void AdsSettings::RestartInterstitialInterval()
{
    Touch();
    ++_intervalRestarts;
    _intervalStartedAt = Engine::Time::unscaledTime();
    _pacing = true;
    _pacingSince = _intervalStartedAt;
}

// Moves the pacing start but leaves the restart count and restart time alone, so those still
// describe explicit restarts.
void AdsSettings::NoteInterstitialClosed()
{
    Touch();
    _pacing = true;
    _pacingSince = Engine::Time::unscaledTime();
}

bool AdsSettings::InterstitialIntervalPassed()
{
    // With a 90 second interval started at 100, this is false until 190 and true from exactly 190.
    return !_pacing || Engine::Time::unscaledTime() - _pacingSince >= static_cast<double>(_interstitialInterval);
}

void AdsSettings::Reset()
{
    _intervalRestarts = 0;
    _intervalStartedAt = 0.0;
    _pacing = false;
    _pacingSince = 0.0;
    _interstitialInterval = 90.0f;
    _eventsOnMainThread = false;
    _analyticsCollection = false;
    _interstitialsWhenVideoCostsMore = false;
    _consent = ConsentStatus::Undefined;
    _muteAdSounds = false;
    _debugMode = false;
}

} // namespace Ads
