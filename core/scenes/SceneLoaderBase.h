#pragma once
// SceneLoaderBase: the one place through which scenes change. It holds the running transition
// (at most one: a request during a running switch is refused and answers the running one), the
// scene offers asked during every switch, the queue of loadables that the next switch loads
// behind the fade, the screen-obscured and load-progress events, and the previous and suspended
// scene. At start-up in "InitScene" it switches to the settings' first scene at the end of the
// first frame.
//
// State lives for the process (Engine::Reset clears it). Main thread only.
#include "core/scenes/ILoadable.h"
#include "core/scenes/ISceneOffer.h"
#include "core/scenes/TransitionMethod.h"
#include "core/utility/Delegate.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QEV::SceneManagement {

class TransitionHandler;
class LoadResources;

class SceneLoaderBase {
public:
    SceneLoaderBase() = delete;

    using Action = Delegate<void()>;
    using TransitionPtr = std::shared_ptr<TransitionHandler>;
    using ProgressHandler = Delegate<void(float)>;

    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";

    // ---- Switching ----------------------------------------------------------------------------
    // Each answers the running transition: the new one, the one already running, or null.
    // A negative duration takes the settings' transition duration.
    static TransitionPtr SwitchToScene(std::string target_scene, float duration = -1.0f);
    // The load mode is not used: scenes always load alone.
    static TransitionPtr SwitchToScene(std::string target_scene, float duration, Engine::LoadSceneMode mode);
    // Default takes the settings' method; None makes the duration 0.
    static TransitionPtr SwitchToScene(std::string target_scene, TransitionMethod method, float duration,
        Engine::LoadSceneMode mode);
    static TransitionPtr SwitchViaEmpty(std::string target_scene);
    // on_screen_obscured runs when the simulated switch completes, as the screen brightens.
    static TransitionPtr SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration);
    static TransitionPtr SimulateTransition(std::string name, Action on_screen_obscured, float override_duration);
    static TransitionPtr ApplyTransition(TransitionPtr transition);
    static TransitionPtr SwithToFirstScene();

    // ---- State --------------------------------------------------------------------------------
    static bool IsLoadingLevel();
    static TransitionPtr GetTransitionHandler();
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    // The running transition's target, else the active scene's name.
    static std::string GetTargetSceneName();
    static const std::string& GetSuspendedSceneName();
    static const std::string& GetPreviousSceneName();
    // Changes the running transition's target (offers redirect with it).
    static void SetTargetScene(std::string scene);
    static bool IsSceneActive(std::string_view name);
    static bool IsSceneLoaded(std::string_view) { return false; }
    static std::string first_scene();
    static float transition_duration();

    // ---- Events -------------------------------------------------------------------------------
    static SafeEvent<void()>& OnScreenObscured();
    static void ScreenObscured();
    // A plain list: a throwing handler stops the later ones. Duplicates are allowed.
    static void AddLoadProgressHandler(ProgressHandler handler);
    static void RemoveLoadProgressHandler(const ProgressHandler& handler);
    static void ChangeLoadProgress(float progress);
    // Called by a transition at its end: clears the loader only when that transition is the
    // installed one (a stale transition never clears a newer one).
    static void CompleteTransition(const TransitionHandler* transition);

    // ---- Loadable queue -----------------------------------------------------------------------
    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    static void RemoveLoadable(const ILoadable* loadable);
    // Disposes and removes every queued loadable with that identifier.
    static void RemoveLoadable(std::string_view identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable()
    {
        for (const auto& loadable : Loadables()) {
            if (auto found = std::dynamic_pointer_cast<T>(loadable))
                return found;
        }
        return nullptr;
    }
    static bool IsResourcesAreWaiting();
    // A LoadResources routine, or null (logged) when nothing waits.
    static std::shared_ptr<Engine::IRoutine> LoadResourcesAction();
    static std::list<std::shared_ptr<ILoadable>>& Loadables();

    // ---- Offers -------------------------------------------------------------------------------
    static void InitializeSceneOffers();
    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const ISceneOffer* offer);
    template <class T>
    static void RemoveOffers()
    {
        auto& offers = Offers();
        for (size_t i = offers.size(); i-- > 0;) {
            if (i < offers.size() && dynamic_cast<T*>(offers[i].get()))
                RemoveOffer(offers[i].get());
        }
    }
    template <class T>
    static std::shared_ptr<T> FindOffer()
    {
        for (const auto& offer : Offers()) {
            if (auto found = std::dynamic_pointer_cast<T>(offer))
                return found;
        }
        return nullptr;
    }
    // Stable: offers of equal priority keep the order in which they were added.
    static void SortByPriority();
    static OfferReply CheckAllOffers(std::string_view current_scene, std::string_view target_scene);
    static bool TrySetPreviousSceneName(std::string_view scene);
    // The list (made and filled with the registered offer classes on first use).
    static std::vector<std::shared_ptr<ISceneOffer>>& Offers();

    // ---- Start-up -----------------------------------------------------------------------------
    // After-scene start-up hook (gated).
    static void StaticAwake();
    // The scene that the start-up switch goes to instead of the settings' first scene, as an
    // editor plays one scene; empty: the settings' scene. The other fall-backs to the first
    // scene keep the settings' one; a scene that is not in the build falls back as any target.
    static void SetStartSceneOverride(std::string scene);
    static const std::string& StartSceneOverride();

    // Forgets everything (Engine::Reset calls it).
    static void ResetState();
};

} // namespace QEV::SceneManagement
