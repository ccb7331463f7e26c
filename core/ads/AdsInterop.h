#pragma once
// AdsInterop: the ad state the framework needs, without calling the ads subsystem: which ad types
// are supported and enabled, whether ad sounds are muted and whether a full-screen ad is on
// screen, each change raised through a safe event. The ads manager writes the type sets and the
// full-screen flag, the audio controller the mute flag. Before the ads manager starts every type
// counts as supported and enabled, sound is not muted and no full-screen ad is visible.
//
// The full-screen flag raises its event on every write, changed or not: a scene switch waiting
// for an ad goes on at the next write of false. Lives for the process (Engine::Reset restores
// the start state). Main thread only.
#include "core/ads/AdTypeFlags.h"
#include "core/utility/SafeEvent.h"

namespace QEV::ADS::Core {

class AdsInterop {
public:
    AdsInterop() = delete;

    // Called once by the ads manager with the formats the ads SDK allows: stores them as
    // supported, narrows the enabled set to them (raising its event when it narrows) and answers
    // the enabled types. minimumAds is not used.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    static AdTypeFlags minimumAds() { return AdTypeFlags::None; }

    static AdTypeFlags supportedAds();
    // Stores without an event.
    static void SetSupportedAds(AdTypeFlags value);

    static AdTypeFlags enabledAds();
    // Masked with the supported types; raises OnEnabledAdsChanged when the set changes.
    static void SetEnabledAds(AdTypeFlags value);

    static bool muteSounds();
    // Raises OnMuteSoundsChanged when the value changes.
    static void SetMuteSounds(bool value);

    static bool isFullscreenAdVisible();
    // Raises OnFullscreenAdVisibilityChanged on every write.
    static void SetFullscreenAdVisible(bool value);

    // Some ad type is enabled and the system runs in the editor or on a mobile platform.
    static bool AllowAdditionalAd();

    static SafeEvent<void(AdTypeFlags)>& OnEnabledAdsChanged();
    static SafeEvent<void(bool)>& OnMuteSoundsChanged();
    static SafeEvent<void(bool)>& OnFullscreenAdVisibilityChanged();

    // Back to the start state, without handlers (Engine::Reset calls it).
    static void Reset();
};

} // namespace QEV::ADS::Core
