/*
 * Keeps the state behind scene switching in one process-wide record and runs every switch through
 * ApplyTransition, which installs a transition only while none is running. The installed
 * transition stays until CompleteTransition is called with that same object or ResetState drops
 * it. During a switch CheckAllOffers asks the scene offers in turn; one that accepts has by then
 * changed the transition's target, and the scene it displaced is remembered as suspended. The
 * loadable queue and the progress handlers serve the loading phase. Handlers, offers and loadables
 * can call back into the loader, so several loops here work on copies or hold an extra reference.
 */
#include "core/scenes/SceneLoaderBase.h"

#include "core/CoreReset.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/InitializeSceneOfferAttribute.h"
#include "core/scenes/LoadResources.h"
#include "core/scenes/SimulationTransitionHandler.h"
#include "core/scenes/SimulationTransitionOffersHandler.h"
#include "core/scenes/TransitionHandler.h"
#include "core/scenes/TransitionHandlerMain.h"
#include "core/scenes/TransitionViaEmpty.h"
#include "core/services/AwakeStatic.h"
#include "core/services/CoroutineHandler.h"
#include "core/services/QEVSettings.h"
#include "core/ui/CanvasConstructor.h"
#include "core/utility/Utils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextCompare.h"

#include <typeinfo>

namespace QEV::SceneManagement {

using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

// Shared by all the functions below and reached only through TheState(). The initial values are
// the ones ResetState goes back to for the fields it resets.
struct State {
    std::list<std::shared_ptr<ILoadable>> loaddable_list;
    std::vector<std::shared_ptr<ISceneOffer>> offers_list;
    // Kept apart from offers_list because an empty list is a valid result of initialization:
    // without the flag, a game with no offers would rebuild the list on each call of Offers().
    bool offersCreated { false };
    SafeEvent<void()> screenObscured;
    std::vector<SceneLoaderBase::ProgressHandler> progressHandlers;
    // The handlers of the running progress call, reused from call to call so that a loading
    // frame allocates nothing; a call made from inside a handler takes a copy of its own.
    std::vector<SceneLoaderBase::ProgressHandler> progressCalls;
    // Number of ChangeLoadProgress calls now on the stack; above 0 the shared progressCalls buffer
    // is in use.
    int progressDepth { 0 };
    // The scene that an offer displaced, which SceneOfferExtension::CompleteOffer continues to.
    // Empty when nothing was displaced.
    std::string suspended_scene;
    std::string previous_scene { SceneLoaderBase::none_scene };
    // Not null means that a switch is running; IsLoadingLevel and the refusal in ApplyTransition
    // both rest on this.
    SceneLoaderBase::TransitionPtr transition_handler;
    std::string start_scene_override;
};

// The function-local static is built on first use, so callers in other static initializers do not
// depend on initialization order.
State& TheState()
{
    static State state;
    RegisterCoreResetHandler(); // once per process
    return state;
}

void Info(std::string_view message) { QEVDebugExtensions::Log(QEVDebug::SceneLoader, message); }

// Called from catch blocks only, where there is a current exception to log.
void LogChannelException(std::string_view context)
{
    Utils::LogCurrentException(QEVDebugExtensions::GetTag(QEVDebug::SceneLoader) + std::string(context));
}

// Dereferences the offer, so callers must have ruled out null. Gives the class name and the
// offer's scene, as in "ShopOffer:Shop", or "ShopOffer:null" when the offer has no scene.
std::string OfferName(ISceneOffer* offer)
{
    return Utils::ShortTypeName(typeid(*offer)) + ":" + offer->OfferScene().value_or("null");
}

std::string OfferText(ISceneOffer* offer) { return Utils::ShortTypeName(typeid(*offer)); }

} // namespace

// ---- Switching ---------------------------------------------------------------------------------

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwitchToScene(std::string target, float duration)
{
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::move(target), duration));
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwitchToScene(std::string target, float duration, Engine::LoadSceneMode)
{
    return SwitchToScene(std::move(target), duration);
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwitchToScene(std::string target, TransitionMethod method,
    float duration, Engine::LoadSceneMode mode)
{
    // Default is resolved before the None check, so a settings value of None also gets the zero
    // duration.
    if (method == TransitionMethod::Default)
        method = QEVSettings::settings().transition_method;
    if (method == TransitionMethod::None)
        duration = 0.0f;
    return SwitchToScene(std::move(target), duration, mode);
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwitchViaEmpty(std::string target)
{
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(target), transition_duration()));
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
    float override_duration)
{
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
        std::move(show_ads), override_duration));
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SimulateTransition(std::string name, Action on_screen_obscured,
    float override_duration)
{
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(std::move(name), std::move(on_screen_obscured), override_duration));
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::ApplyTransition(TransitionPtr transition)
{
    State& state = TheState();
    if (state.transition_handler) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader,
            "There is still a transition to the scene, so the next transition is impossible!");
        return state.transition_handler;
    }
    // An invalid or null transition is dropped without a message, and the caller gets null because
    // nothing is installed at this point.
    if (transition && transition->IsValid()) {
        state.transition_handler = transition;
        Info("Apply " + transition->ClassName() + ": " + transition->target_scene);
    }
    return state.transition_handler;
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwithToFirstScene() { return SwitchToScene(first_scene(), -1.0f); }

// ---- State ---------------------------------------------------------------------------------------

bool SceneLoaderBase::IsLoadingLevel() { return TheState().transition_handler != nullptr; }

SceneLoaderBase::TransitionPtr SceneLoaderBase::GetTransitionHandler() { return TheState().transition_handler; }

std::string SceneLoaderBase::GetCurrentSceneName()
{
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

std::string SceneLoaderBase::GetTargetSceneName()
{
    if (const auto& transition = TheState().transition_handler)
        return transition->target_scene;
    return GetCurrentSceneName();
}

const std::string& SceneLoaderBase::GetSuspendedSceneName() { return TheState().suspended_scene; }

const std::string& SceneLoaderBase::GetPreviousSceneName() { return TheState().previous_scene; }

// Works only during a switch, since the target belongs to the transition. SceneOfferBase::TryShow
// redirects through here, and CheckAllOffers reads the new target back for its log.
void SceneLoaderBase::SetTargetScene(std::string scene)
{
    const auto& transition = TheState().transition_handler;
    if (!transition) {
        QEVDebugExtensions::Error(QEVDebug::SceneLoader, "You can set the target scene only when switching the scene transition.");
        return;
    }
    transition->target_scene = std::move(scene);
}

bool SceneLoaderBase::IsSceneActive(std::string_view name)
{
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene)
        return false;
    if (Engine::EqualsIgnoringCase(scene->name(), name))
        return true;
    // The scene with build index 0 also answers to "None", whatever its real name is.
    return scene->buildIndex() == 0 && Engine::EqualsIgnoringCase(name, none_scene);
}

std::string SceneLoaderBase::first_scene() { return QEVSettings::settings().first_scene_name; }

float SceneLoaderBase::transition_duration() { return QEVSettings::settings().transition_duration; }

// ---- Events --------------------------------------------------------------------------------------

SafeEvent<void()>& SceneLoaderBase::OnScreenObscured() { return TheState().screenObscured; }

void SceneLoaderBase::ScreenObscured()
{
    Info("Call Screen Obscured event");
    TheState().screenObscured.Invoke();
}

void SceneLoaderBase::AddLoadProgressHandler(ProgressHandler handler)
{
    if (handler)
        TheState().progressHandlers.push_back(std::move(handler));
}

// Removes the first match only, so a handler that was added twice needs two removals.
void SceneLoaderBase::RemoveLoadProgressHandler(const ProgressHandler& handler)
{
    auto& handlers = TheState().progressHandlers;
    auto found = std::find(handlers.begin(), handlers.end(), handler);
    if (found != handlers.end())
        handlers.erase(found);
}

void SceneLoaderBase::ChangeLoadProgress(float progress)
{
    State& state = TheState();
    if (state.progressHandlers.empty())
        return;
    // Over a copy, so that handlers may unsubscribe; a throwing handler stops the later ones.
    std::vector<ProgressHandler> nested;
    // A nested call must not refill progressCalls, because the outer call is still iterating over
    // it and assign would invalidate its iterators. At depth 0 the shared buffer is used, at depth
    // 1 or more the local one.
    std::vector<ProgressHandler>& calls = state.progressDepth == 0 ? state.progressCalls : nested;
    calls.assign(state.progressHandlers.begin(), state.progressHandlers.end());
    ++state.progressDepth;
    try {
        for (const ProgressHandler& handler : calls) {
            // Asked just before each call rather than when copying, so a handler that dies because
            // of an earlier one in the same round is skipped.
            if (handler.IsAlive())
                handler(progress);
        }
    } catch (...) {
        LogChannelException("OnLoadProgressChange");
    }
    // Reached after a throwing handler too, as the catch above swallows the exception. If the
    // depth stayed raised, each later call would take the allocating path.
    --state.progressDepth;
    // Lets go of the handler copies but keeps the vector's capacity for the next frame.
    calls.clear();
}

void SceneLoaderBase::CompleteTransition(const TransitionHandler* transition)
{
    State& state = TheState();
    if (!transition || state.transition_handler.get() != transition)
        return;
    // Logged before the pointer is cleared, because the loader may hold the last reference and
    // clearing it would then destroy the transition.
    Info("Complete " + transition->ClassName() + ": " + transition->target_scene);
    state.transition_handler = nullptr;
    // The override lasts until the first completed transition, so it cannot affect a later
    // start-up switch.
    state.start_scene_override.clear();
}

void SceneLoaderBase::SetStartSceneOverride(std::string scene) { TheState().start_scene_override = std::move(scene); }

const std::string& SceneLoaderBase::StartSceneOverride() { return TheState().start_scene_override; }

// ---- Loadable queue ------------------------------------------------------------------------------

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable)
{
    if (loadable && !loadable->isDone())
        TheState().loaddable_list.push_back(std::move(loadable));
}

// Goes by identifier, not by address: other queued loadables with the same identifier are disposed
// as well. A finished loadable is left in the queue, which IsResourcesAreWaiting empties once all
// are done.
void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable)
{
    if (loadable && !loadable->isDone())
        RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(std::string_view identifier)
{
    if (identifier.empty())
        return;
    auto& queue = TheState().loaddable_list;
    for (auto it = queue.begin(); it != queue.end();) {
        if (*it && (*it)->identifier() == identifier) {
            // Keeps the loadable alive after the erase, so that Dispose runs on an object that is
            // already out of the queue.
            std::shared_ptr<ILoadable> removed = *it;
            it = queue.erase(it);
            try {
                // An exception is logged and the loop goes on, so one failing loadable does not
                // keep the others from being removed.
                removed->Dispose();
            } catch (...) {
                LogChannelException("Loadable");
            }
        } else {
            ++it;
        }
    }
}

// More than a query: when no entry is still pending, it empties the queue and so releases the
// finished loadables. One unfinished entry keeps the whole queue, finished entries included.
bool SceneLoaderBase::IsResourcesAreWaiting()
{
    auto& queue = TheState().loaddable_list;
    for (const auto& loadable : queue) {
        if (loadable && !loadable->isDone())
            return true;
    }
    queue.clear();
    return false;
}

// A null result means there is nothing to wait for, so callers have to check it before running the
// routine.
std::shared_ptr<Engine::IRoutine> SceneLoaderBase::LoadResourcesAction()
{
    if (!IsResourcesAreWaiting()) {
        Info("Not found waiting respurces for target scene");
        return nullptr;
    }
    return std::make_shared<LoadResources>();
}

std::list<std::shared_ptr<ILoadable>>& SceneLoaderBase::Loadables() { return TheState().loaddable_list; }

// ---- Offers --------------------------------------------------------------------------------------

std::vector<std::shared_ptr<ISceneOffer>>& SceneLoaderBase::Offers()
{
    if (!TheState().offersCreated)
        InitializeSceneOffers();
    return TheState().offers_list;
}

void SceneLoaderBase::InitializeSceneOffers()
{
    State& state = TheState();
    // Set before the offers are created, so that a factory which calls Offers() gets the list as
    // it stands instead of starting the initialization again.
    state.offersCreated = true;
    state.offers_list.clear();
    state.offers_list.reserve(4);
    for (const auto& entry : InitializeSceneOfferAttribute::Entries()) {
        try {
            std::shared_ptr<ISceneOffer> offer = entry.create ? entry.create() : nullptr;
            if (!offer) {
                QEVDebugExtensions::Error(QEVDebug::SceneLoader, "Offer " + entry.className + " are not ISceneOffer");
                continue;
            }
            // Empty offers, such as those whose scene is not in the build, are left out here and
            // never reach CheckAllOffers.
            if (!offer->IsEmpty())
                state.offers_list.push_back(std::move(offer));
        } catch (...) {
            LogChannelException("create offer");
        }
    }
    SortByPriority();
    Info("Initialize Scene Offers count: " + std::to_string(state.offers_list.size()));
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer)
{
    if (!offer || offer->IsEmpty())
        return;
    // Offers() fills the list with the registered offers first; adding straight to offers_list
    // would lose the new entry when the initialization clears it.
    auto& offers = Offers();
    // Compares pointers, so the same object is added once, while two objects of one class may both
    // be present.
    if (std::find(offers.begin(), offers.end(), offer) != offers.end())
        return;
    offers.push_back(offer);
    SortByPriority();
    Info("Add Scene Offer: " + OfferName(offer.get()));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer)
{
    State& state = TheState();
    // Reads the flag instead of calling Offers(), so that a removal does not create all the
    // registered offers.
    if (!offer || !state.offersCreated)
        return;
    auto found = std::find_if(state.offers_list.begin(), state.offers_list.end(), [&](const auto& o) { return o.get() == offer; });
    if (found == state.offers_list.end())
        return;
    // The list may own the last reference. This copy keeps the offer, and the caller's pointer to
    // it, valid until the function returns.
    std::shared_ptr<ISceneOffer> removed = *found;
    Info("Remove Scene Offer: " + OfferName(removed.get()));
    state.offers_list.erase(found);
}

// Ascending order, so FindOffer meets the lowest priority first; CheckAllOffers sorts its own copy
// the other way round.
void SceneLoaderBase::SortByPriority()
{
    auto& offers = TheState().offers_list;
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
}

// Asks the offers until one accepts, and updates the suspended and previous scenes on every way
// out. For a switch from Menu to Level1 where an offer with the scene Shop answers ShownNoAds, the
// target becomes Shop, the suspended scene Level1 and the previous scene Menu.
OfferReply SceneLoaderBase::CheckAllOffers(std::string_view current, std::string_view target)
{
    State& state = TheState();
    auto& offers = Offers();
    if (offers.empty()) {
        Info("Check Scene Offers skipped, offers not found");
        state.suspended_scene.clear();
        TrySetPreviousSceneName(current);
        Info("All Offers are checked and skipped");
        return OfferReply::Skipped;
    }
    Info("Check Scene Offers found: " + std::to_string(offers.size()));
    // Highest priority first; offers of equal priority in the order they were added. The entries
    // are held here, since an offer may add or remove offers while it is asked.
    std::vector<std::shared_ptr<ISceneOffer>> walk(offers.begin(), offers.end());
    // Sorted again instead of walking the list backwards, which would reverse equal priorities.
    // With A at 1, B at 5 and C at 5 this asks B, C, A; a backward walk would ask C, B, A.
    std::stable_sort(walk.begin(), walk.end(), [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
    // An owned copy, because target may be a view into the transition's target_scene, which an
    // offer overwrites when it redirects.
    std::string requested(target);
    for (const std::shared_ptr<ISceneOffer>& offer : walk) {
        // An earlier offer may have removed this one from the list. Offers added during the walk
        // are not in the copy and wait for the next check.
        if (std::find(offers.begin(), offers.end(), offer) == offers.end())
            continue;
        if (!offer->IsValid()) {
            Info("Check Scene Offers removed invalid: " + OfferName(offer.get()));
            RemoveOffer(offer.get());
            continue;
        }
        OfferReply reply = OfferReply::Skipped;
        try {
            reply = offer->TryShow(current, requested);
        } catch (...) {
            LogChannelException("offer");
            // An offer that failed half-way must not leave the switch redirected.
            if (state.transition_handler)
                state.transition_handler->target_scene = requested;
            // A failed offer counts as skipped, and the next one is asked with the original
            // target.
            continue;
        }
        if (reply == OfferReply::ShownNoAds) {
            Info("Scene Offer redirect to " + GetTargetSceneName() + ": " + OfferText(offer.get()));
            // TryShow has already replaced the transition's target, so the requested scene is
            // saved here for CompleteOffer to continue to.
            state.suspended_scene = requested;
            TrySetPreviousSceneName(current);
            return reply;
        }
        if (reply == OfferReply::ShowWithAds) {
            // No displaced scene is kept for this reply, so a CompleteOffer made after the switch
            // falls back to the previous scene.
            state.suspended_scene.clear();
            Info("Scene Offer Shown with Ads: " + OfferText(offer.get()));
            TrySetPreviousSceneName(current);
            return reply;
        }
    }
    state.suspended_scene.clear();
    TrySetPreviousSceneName(current);
    Info("All Offers are checked and skipped");
    return OfferReply::Skipped;
}

// Refuses a scene that belongs to a listed offer and keeps the earlier value, so that going back
// does not lead into an offer again. After Menu, then Shop as an offer's scene, the previous scene
// is still Menu.
bool SceneLoaderBase::TrySetPreviousSceneName(std::string_view scene)
{
    for (const auto& offer : Offers()) {
        if (std::optional<std::string> own = offer->OfferScene(); own && *own == scene)
            return false;
    }
    TheState().previous_scene = std::string(scene);
    return true;
}

// ---- Start-up ------------------------------------------------------------------------------------

namespace {

Engine::Routine SwitchAtEndOfFrame()
{
    co_yield Engine::WaitForEndOfFrame {};
    // Read after the wait, so an override set at any time during the first frame still counts.
    const std::string& start = SceneLoaderBase::StartSceneOverride();
    if (start.empty())
        SceneLoaderBase::SwithToFirstScene();
    else
        SceneLoaderBase::SwitchToScene(start, -1.0f);
}

} // namespace

// Started in "InitScene", it schedules the first switch. Started in another scene, it leaves that
// scene running and, in the editor only, makes sure that an event system exists.
void SceneLoaderBase::StaticAwake()
{
    AwakeStatic::Done<SceneLoaderBase>();
    if (GetCurrentSceneName() == zero_scene)
        CoroutineHandler::Start(SwitchAtEndOfFrame());
    else if (Utils::isEditor())
        CanvasConstructor::CreateEventSystemIfNotExist();
}

void SceneLoaderBase::ResetState()
{
    State& state = TheState();
    state.loaddable_list.clear();
    state.offers_list.clear();
    // Must go together with clearing the list: with the flag still set, Offers() would return the
    // empty list and the registered offers would not come back.
    state.offersCreated = false;
    state.screenObscured.Clear();
    state.progressHandlers.clear();
    state.progressCalls.clear();
    state.progressDepth = 0;
    state.suspended_scene.clear();
    state.previous_scene = none_scene;
    // Drops the transition directly, without CompleteTransition and its log entry.
    state.transition_handler = nullptr;
}

} // namespace QEV::SceneManagement
