#pragma once
// TransitionHandler: one scene switch that the scene loader has accepted. It holds the settings a
// caller may change fluently until the switch starts on the next frame, and the steps every
// variant shares: the start, the screen-obscured event, asking the offers (and waiting for a
// full-screen ad), starting the load routine at most once, and the completion.
//
// Lifetime: shared; the loader holds the installed transition, its routines and callbacks keep it
// alive while they run. A transition runs once. Once it has completed or been stopped it is
// finished: late callbacks of its fade, the ads event or a load routine do nothing any more.
// Main thread only.
#include "core/scenes/ISceneOffer.h"
#include "core/scenes/OfferReply.h"
#include "core/utility/Delegate.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace QEV::SceneManagement {

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
public:
    static constexpr uint8_t loadStateAwake = 0;
    static constexpr uint8_t loadStateWaitOfPrepare = 1;
    static constexpr uint8_t loadStatePrepare = 2;
    // Real seconds a switch waits for a full-screen ad to report its close. An ad that never does
    // would keep the screen dark for ever: past the limit the switch logs an error, declares the
    // screen free of full-screen ads and goes on.
    static constexpr float fullscreen_ad_wait_limit = 60.0f;

    // A negative duration takes the settings' transition duration (both fades).
    TransitionHandler(std::string target_scene, float duration);
    virtual ~TransitionHandler();
    TransitionHandler(const TransitionHandler&) = delete;
    TransitionHandler& operator=(const TransitionHandler&) = delete;

    // ---- Start (called by the scene loader) ---------------------------------------------------
    // Refuses an empty or "None" target and a transition already used; otherwise schedules
    // NextFrameInit for the next frame and answers true.
    bool IsValid();
    void NextFrameInit();

    // ---- Shared steps -------------------------------------------------------------------------
    void ScreenObscured();
    OfferReply CheckAllOffers(std::string_view current_scene);
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);
    void ContinueLoad();
    virtual void CompleteOffer(ISceneOffer* offer);
    // Hides the loading elements, brightens the screen and clears the loader's transition.
    virtual void Complete();
    // Stops the running transition: the screen is visible at once and a new switch may start.
    static void Stop();

    // ---- Fluent setters -----------------------------------------------------------------------
    TransitionHandler& FadeOutDuration(float seconds);
    TransitionHandler& FadeInDuration(float seconds);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& FadeColor(UI::Color color);
    TransitionHandler& HandleILoadable(bool handle);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    // Also passed on to the target scene's load once it runs.
    TransitionHandler& AllowSceneActivation(bool allow);
    TransitionHandler& AllowSceneActivation();
    TransitionHandler& AnimationDuration(float seconds);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    // Completed or stopped: nothing of it runs any more.
    bool IsFinished() const { return _finished; }
    // The class name for log lines ("TransitionHandlerMain").
    std::string ClassName() const;

    float fade_out_duration { 0.0f };
    float fade_in_duration { 0.0f };
    float animation_duration { 0.0f };
    bool visible_loading_ui { true };
    bool handle_loadables { true };
    bool allow_screen_obscured_event { true };
    UI::Color fade_color { UI::Color::Clear() };
    std::string target_scene;
    uint8_t loadState { loadStateAwake };
    bool allow_done_transition { true };
    Engine::RoutineHandle loadAction {};
    // The target scene's load, once a switch that loads a scene has started it.
    std::shared_ptr<Engine::AsyncOperation> operation;

protected:
    virtual void PrepareTransition() = 0;
    // The load routine, started by ContinueLoad on the process-wide routine host.
    virtual Engine::Routine LoadAction() = 0;

    // A callback that calls the member on this transition while it is installed and not
    // finished; it holds the transition weakly.
    template <class Self>
    Delegate<void()> WhileRunning(void (Self::*step)())
    {
        std::weak_ptr<TransitionHandler> weak = weak_from_this();
        return Delegate<void()>([weak, step] {
            std::shared_ptr<TransitionHandler> self = weak.lock();
            if (self && !self->IsFinished())
                (static_cast<Self*>(self.get())->*step)();
        });
    }
    // Darkens the screen over fade_in_duration, then runs the step.
    template <class Self>
    void Darken(void (Self::*step)())
    {
        DarkenThen(WhileRunning(step));
    }
    void DarkenThen(Delegate<void()> then);
    // Answers the async load of the target, falling back to the first scene when the target is
    // not in the build (target_scene follows); null when neither can be loaded, after the
    // error and the warning.
    std::shared_ptr<Engine::AsyncOperation> LoadTargetScene();
    // Real seconds still to wait for animation_duration since `start` (unscaled time); 0 when
    // none.
    float RemainingMinimumTime(double start) const;
    // Waits for the next write of "no full-screen ad visible" and then continues the load; gives
    // up after fullscreen_ad_wait_limit real seconds.
    void WaitForAdsToClose();
    void StopWaitingForAds();

private:
    void GiveUpWaitingForAds();

    bool _finished { false };
    bool _waitingForAds { false };
    Delegate<void(bool)> _adsToken {};
    Engine::RoutineHandle _adsWatchdog {};
};

} // namespace QEV::SceneManagement
