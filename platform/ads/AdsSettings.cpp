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
}

void AdsSettings::Reset()
{
    _intervalRestarts = 0;
    _intervalStartedAt = 0.0;
    _interstitialInterval = 90.0f;
    _eventsOnMainThread = false;
    _analyticsCollection = false;
    _interstitialsWhenVideoCostsMore = false;
    _consent = ConsentStatus::Undefined;
    _muteAdSounds = false;
    _debugMode = false;
}

} // namespace Ads
