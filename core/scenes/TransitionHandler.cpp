/*
 * Carries the shared course of a transition. IsValid and NextFrameInit advance loadState from
 * awake through waiting to prepare; the variant's PrepareTransition darkens the screen, and its
 * callback leads to ContinueLoad, directly or through the ad wait. That starts the variant's
 * LoadAction, which ends in Complete. Three fields guard against repeats: _finished turns late
 * callbacks away, loadAction bars a second load and _waitingForAds a second wait. Deferred
 * callbacks hold the transition weakly, so a pending one does not keep it alive.
 */
#include "core/scenes/TransitionHandler.h"

#include "core/ads/AdsInterop.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/CoroutineHandler.h"
#include "core/services/DelayedCallHandler.h"
#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "core/services/ServiceFade.h"
#include "core/ui/CanvasConstructor.h"
#include "core/ui/WarningPanel.h"
#include "core/utility/Utils.h"
#include "platform/engine/Time.h"

#include <typeinfo>

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

// Only a negative value is replaced: -1 gives the settings' duration, while 0 stays 0.
float SettingsDuration(float seconds) { return seconds < 0.0f ? QEVSettings::settings().transition_duration : seconds; }

void Info(std::string_view message) { QEVDebugExtensions::Log(QEVDebug::SceneLoader, message); }

} // namespace

TransitionHandler::TransitionHandler(std::string target, float duration)
    : target_scene(std::move(target))
{
    fade_in_duration = fade_out_duration = SettingsDuration(duration);
}

TransitionHandler::~TransitionHandler() = default;

std::string TransitionHandler::ClassName() const { return Utils::ShortTypeName(typeid(*this)); }

// ---- Start ---------------------------------------------------------------------------------

bool TransitionHandler::IsValid()
{
    if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, "Switch to Null scene is impossible!");
        return false;
    }
    // One sign of use is enough. loadState leaves awake with the first accepted call, so a second
    // call is refused even before the next frame.
    if (!loadAction.IsNull() || _finished || loadState != loadStateAwake) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, "The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    std::weak_ptr<TransitionHandler> weak = weak_from_this();
    NextFrameCall::Add(NextFrameCall::Action([weak] {
        if (std::shared_ptr<TransitionHandler> self = weak.lock(); self && !self->IsFinished())
            self->NextFrameInit();
    }));
    return true;
}

void TransitionHandler::NextFrameInit()
{
    // NextFrameInit may also be called directly to start early; the scheduled call then finds the
    // state changed and the screen is not darkened twice.
    if (loadState != loadStateWaitOfPrepare) {
        Info("The call init the scene transition, was ignored since init already started.");
        return;
    }
    loadState = loadStatePrepare;
    PrepareTransition();
}

// ---- Shared steps ----------------------------------------------------------------------------

void TransitionHandler::ScreenObscured()
{
    if (allow_screen_obscured_event)
        SceneLoaderBase::ScreenObscured();
}

// An offer may change target_scene during the call. For replies other than ShowWithAds the load
// starts at once and uses whatever target_scene then holds.
OfferReply TransitionHandler::CheckAllOffers(std::string_view current_scene)
{
    OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    if (reply == OfferReply::ShowWithAds)
        WaitForAdsToClose();
    else
        ContinueLoad();
    return reply;
}

void TransitionHandler::WaitForAdsToClose()
{
    // A second call keeps the first listener and watchdog, so the time limit is not extended.
    if (_finished || _waitingForAds)
        return;
    std::weak_ptr<TransitionHandler> weak = weak_from_this();
    _adsToken = ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() += [weak](bool visible) {
        if (std::shared_ptr<TransitionHandler> self = weak.lock())
            self->ContinueLoadAfterAdsOfferDone(visible);
    };
    _waitingForAds = true;
    _adsWatchdog = DelayedCallHandler::DelayedCall(DelayedCallHandler::Action([weak] {
        if (std::shared_ptr<TransitionHandler> self = weak.lock())
            self->GiveUpWaitingForAds();
    }),
        fullscreen_ad_wait_limit, true);
}

void TransitionHandler::GiveUpWaitingForAds()
{
    // The watchdog has fired, so its handle is dropped first; StopWaitingForAds, reached through
    // the write below, then has no delayed call to stop.
    _adsWatchdog = {};
    if (!_waitingForAds || _finished)
        return;
    QEVDebugExtensions::Error(QEVDebug::SceneLoader,
        "The full-screen ad did not report its close within "
            + std::to_string(static_cast<int>(fullscreen_ad_wait_limit)) + " s"
            + "; the transition goes on without it.");
    // The write reaches this transition's own wait, which continues the load.
    ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
}

void TransitionHandler::StopWaitingForAds()
{
    // Returns at once when nothing is awaited, which lets Complete call it on every path.
    if (!_waitingForAds)
        return;
    _waitingForAds = false;
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() -= _adsToken;
    _adsToken = nullptr;
    if (!_adsWatchdog.IsNull())
        DelayedCallHandler::StopDelayedCall(_adsWatchdog);
    _adsWatchdog = {};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible)
{
    // The ad's opening also arrives here, as true, and is ignored; the first false ends the wait.
    if (adsVisible)
        return;
    // Unsubscribes before the load goes on, so that the close of a later ad does not reach this
    // transition.
    StopWaitingForAds();
    if (_finished)
        return;
    Info("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad()
{
    if (_finished)
        return;
    if (!loadAction.IsNull()) {
        Info("The call to continue loading the scene, after processing the Scene Offers, was ignored since the load already started.");
        return;
    }
    Info("Start coroutine of Load scene resources");
    loadAction = CoroutineHandler::Start(LoadAction());
}

// Empty by default. SimulationTransitionOffersHandler, which stays installed while an offer scene
// is shown, overrides it to resume its switch.
void TransitionHandler::CompleteOffer(ISceneOffer*) { }

void TransitionHandler::Complete()
{
    if (_finished)
        return;
    // Set first: the darkening fade, ended by the fade below, must not run its step any more.
    _finished = true;
    StopWaitingForAds();
    CanvasConstructor::CreateEventSystemIfNotExist();
    if (visible_loading_ui)
        ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0.0f, fade_out_duration, nullptr, fade_color);
    // Comes last: once the loader has let go, a new switch may start, and this transition's
    // brightening must not be started over the new one's fade.
    SceneLoaderBase::CompleteTransition(this);
}

void TransitionHandler::Stop()
{
    // The local pointer keeps the transition alive while Complete makes the loader release it.
    std::shared_ptr<TransitionHandler> transition = SceneLoaderBase::GetTransitionHandler();
    if (!transition)
        return;
    Info("Stop transition action");
    // The routine is stopped before Complete, so that it cannot resume and go on loading for a
    // finished transition.
    CoroutineHandler::Stop(transition->loadAction);
    transition->fade_out_duration = 0.0f;
    transition->Complete();
}

void TransitionHandler::DarkenThen(Delegate<void()> then)
{
    // The first argument is the cover to reach: 1 is dark here, while Complete fades back to 0.
    ServiceFade::FadeScreen(1.0f, fade_in_duration, std::move(then), fade_color);
}

std::shared_ptr<Engine::AsyncOperation> TransitionHandler::LoadTargetScene()
{
    Info("Load target scene: " + target_scene);
    std::string first = QEVSettings::settings().first_scene_name;
    // The field itself changes, not just the name passed to the load: TransitionHandlerMain waits
    // until the current scene is target_scene, and with the old name that wait would not end after
    // a fallback.
    if (!Engine::SceneManager::IsSceneInBuild(target_scene) && target_scene != first)
        target_scene = first;
    if (!Engine::SceneManager::IsSceneInBuild(target_scene)) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, "First scene " + target_scene + " are not found.");
        WarningPanel::ShowNoConnection(true, true);
        return nullptr;
    }
    return Engine::SceneManager::LoadSceneAsync(target_scene, Engine::LoadSceneMode::Single);
}

float TransitionHandler::RemainingMinimumTime(double start) const
{
    if (animation_duration <= 0.0f)
        return 0.0f;
    // With animation_duration 2 and start 10, the answer is 0.5 at time 11.5 and 0 at 12.5.
    // Unscaled time keeps the wait independent of a paused or slowed game.
    double rest = static_cast<double>(animation_duration) - (Engine::Time::unscaledTime() - start);
    return rest > 0.0 ? static_cast<float>(rest) : 0.0f;
}

// ---- Fluent setters --------------------------------------------------------------------------

TransitionHandler& TransitionHandler::FadeOutDuration(float seconds)
{
    fade_out_duration = SettingsDuration(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float seconds)
{
    fade_in_duration = SettingsDuration(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible)
{
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(UI::Color color)
{
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle)
{
    handle_loadables = handle;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow)
{
    Info("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow)
{
    Info(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
    // The flag is kept as well as passed on: before the load exists there is no operation to tell,
    // and the load routines poll the flag before they complete.
    allow_done_transition = allow;
    if (operation)
        operation->SetAllowSceneActivation(allow);
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation() { return AllowSceneActivation(true); }

TransitionHandler& TransitionHandler::AnimationDuration(float seconds)
{
    // Unlike the fade durations, a negative value does not fall back to the settings; like 0 it
    // means no minimum time.
    animation_duration = seconds;
    return *this;
}

} // namespace QEV::SceneManagement
