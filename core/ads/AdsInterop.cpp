/*
 * Holds the process-wide ad flags and tells subscribers when they are set. The static methods all
 * work on one lazily created state, whose first use also ties it to the engine's reset. Setters
 * store the value first and raise the event after, so a handler that reads the flag back sees the
 * new value.
 */
#include "core/ads/AdsInterop.h"

#include "core/CoreReset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace QEV::ADS::Core {

namespace {

// These starting values are written out again in Reset; change both together.
struct State {
    AdTypeFlags supported { AdTypeFlags::Everything };
    AdTypeFlags enabled { AdTypeFlags::Everything };
    bool mute { false };
    bool fullscreenVisible { false };
    SafeEvent<void(AdTypeFlags)> enabledChanged;
    SafeEvent<void(bool)> muteChanged;
    SafeEvent<void(bool)> fullscreenChanged;
};

// Built on first call rather than at static initialisation, so the reset handler is registered
// only when the state is really used.
State& TheState()
{
    static State state;
    RegisterCoreResetHandler(); // once per process
    return state;
}

} // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported, AdTypeFlags)
{
    // The enabled set exists from the start, so it always goes through the setter.
    TheState().supported = supported;
    // Narrows the current set to the new supported one: with 31 enabled and 3 supported, 3 is
    // stored, announced and returned. A later, wider supported set does not bring the dropped
    // types back.
    SetEnabledAds(TheState().enabled);
    return TheState().enabled;
}

AdTypeFlags AdsInterop::supportedAds() { return TheState().supported; }

// Stores the mask only; the enabled set is filtered by it at the next SetEnabledAds.
void AdsInterop::SetSupportedAds(AdTypeFlags value) { TheState().supported = value; }

AdTypeFlags AdsInterop::enabledAds() { return TheState().enabled; }

void AdsInterop::SetEnabledAds(AdTypeFlags value)
{
    State& state = TheState();
    // Unsupported types are dropped before the comparison: asking for 6 with 3 supported gives 2,
    // and if 2 is already enabled nobody is notified.
    AdTypeFlags masked = value & state.supported;
    if (masked == state.enabled)
        return;
    state.enabled = masked;
    state.enabledChanged.Invoke(masked);
}

bool AdsInterop::muteSounds() { return TheState().mute; }

void AdsInterop::SetMuteSounds(bool value)
{
    State& state = TheState();
    if (state.mute == value)
        return;
    state.mute = value;
    state.muteChanged.Invoke(value);
}

bool AdsInterop::isFullscreenAdVisible() { return TheState().fullscreenVisible; }

// Unlike the two setters above, it raises the event even when the value is unchanged, so handlers
// must cope with repeats.
void AdsInterop::SetFullscreenAdVisible(bool value)
{
    State& state = TheState();
    state.fullscreenVisible = value;
    state.fullscreenChanged.Invoke(value);
}

// Needs at least one enabled type, and a platform that is the editor or mobile.
bool AdsInterop::AllowAdditionalAd()
{
    return enabledAds() != AdTypeFlags::None && (Engine::Application::IsEditor() || Engine::Application::IsMobile());
}

// Hands out the live event, so a subscription lasts until it is removed or Reset clears the event.
SafeEvent<void(AdTypeFlags)>& AdsInterop::OnEnabledAdsChanged() { return TheState().enabledChanged; }

SafeEvent<void(bool)>& AdsInterop::OnMuteSoundsChanged() { return TheState().muteChanged; }

SafeEvent<void(bool)>& AdsInterop::OnFullscreenAdVisibilityChanged() { return TheState().fullscreenChanged; }

// Writes the fields directly instead of using the setters, so subscribers hear nothing of the
// reset before they are dropped.
void AdsInterop::Reset()
{
    State& state = TheState();
    state.supported = AdTypeFlags::Everything;
    state.enabled = AdTypeFlags::Everything;
    state.mute = false;
    state.fullscreenVisible = false;
    state.enabledChanged.Clear();
    state.muteChanged.Clear();
    state.fullscreenChanged.Clear();
}

} // namespace QEV::ADS::Core
