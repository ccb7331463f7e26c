#pragma once
// The ads mediation stand-in's process-wide state and its step in the frame loop.
//
// It holds the behaviour mode (AdsBehaviour), the real-time span a filled full-screen ad stays on
// screen, the build settings the manager builder reads, a scripted build failure, the impression
// source (network, creative, revenue per impression) and every main manager built so far.
//
// Events reach the game on the main thread, in a frame: whatever the stand-in raises is queued and
// delivered in frame phase 7 (an Engine::IFrameAnimator), never from inside the call that caused
// it. A delivery takes the queue's length first, so an event raised by a handler waits for the
// next frame. Engine::Reset drops the managers, every queued event and every setting, and
// registers the animator again. Main thread only.
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsBehaviour.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Ads {

class MediationManager;

// What the SDK's build settings hold (authored in the editor for a real build).
struct BuildSettings {
    AdFormats allowedFormats { AdFormats::All };
    BannerSize bannerSize { BannerSize::Banner };
    bool testAdMode { false };
};

enum class BuildFailure {
    None,
    NotSupported, // Initialise throws NotSupportedError
    Other, // Initialise throws std::runtime_error
};

class AdsSdk {
public:
    AdsSdk() = delete;

    static constexpr double DefaultFullscreenSpan = 1.5;

    // ---- Behaviour ------------------------------------------------------------------------------
    static AdsBehaviour Behaviour();
    static void SetBehaviour(AdsBehaviour behaviour);
    // Real seconds a filled full-screen ad stays on screen before it closes itself.
    static double FullscreenSpan();
    static void SetFullscreenSpan(double seconds);

    // ---- Build ----------------------------------------------------------------------------------
    static BuildSettings& Settings();
    // The next Initialise calls fail this way with this message, until set back to None.
    static void ScriptBuildFailure(BuildFailure failure, std::string message = {});

    // ---- Impressions ----------------------------------------------------------------------------
    static void SetImpressionSource(std::string network, std::string creativeId, double revenuePerImpression);
    // The record of one more impression of the kind: depth and lifetime revenue grow.
    static ImpressionData NextImpression(AdKind kind);

    // ---- Managers -------------------------------------------------------------------------------
    static size_t ManagerCount();
    // Null past the end.
    static std::shared_ptr<MediationManager> ManagerAt(size_t index);

    // ---- Delivery -------------------------------------------------------------------------------
    // Queues an event for the next phase-7 step of the frame loop.
    static void Post(std::function<void()> delivery);
    static size_t PendingEventCount();

    // ---- Used by the stand-in itself ------------------------------------------------------------
    // Hooks the animator and the reset handler into the engine once.
    static void EnsureHooked();
    static BuildFailure ScriptedBuildFailure();
    static const std::string& ScriptedBuildFailureMessage();
    static void AddManager(std::shared_ptr<MediationManager> manager);
};

} // namespace Ads
