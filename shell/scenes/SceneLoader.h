#pragma once
// SceneLoader: the game's way to the scene loader, typed by its scene list (Scenes). It switches
// to a scene by its value, reports the current scene as a value, hands the ride over to a part of
// itself under a simulated transition with an interstitial, overrides the banner rules for the
// rest of a scene, and raises OnSceneLoaded(from, to) when the active scene changes.
//
// Everything is static; nothing makes an instance. OnSceneLoaded listens to the engine only while
// it has handlers. Main thread only.
#include "core/scenes/SceneLoaderBase.h"
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "services/ads/AdsCodes.h"
#include "shell/scenes/Scenes.h"

#include <cstdint>
#include <optional>

namespace QEV {

using OnSceneLoadedDelegate = Delegate<void(Scenes, Scenes)>;

// The scene-changed event of the facade: a plain multicast event (subscription order, no
// duplicate check). The first handler hooks it to the engine's active-scene change, the removal of
// the last one unhooks it.
class SceneLoadedEvent {
public:
    SceneLoadedEvent& operator+=(const OnSceneLoadedDelegate& handler);
    SceneLoadedEvent& operator-=(const OnSceneLoadedDelegate& handler);
    int Count() const { return _handlers.Count(); }
    void Invoke(Scenes from, Scenes to) { _handlers.Invoke(from, to); }
    // Drops every handler and the engine hook (Engine::Reset).
    void Reset();

private:
    void UpdateHook();

    PlainEvent<void(Scenes, Scenes)> _handlers;
    uint64_t _engineToken { 0 };
};

class SceneLoader : public SceneManagement::SceneLoaderBase {
public:
    using TransitionPtr = SceneManagement::SceneLoaderBase::TransitionPtr;
    using OnSceneLoadedDelegate = QEV::OnSceneLoadedDelegate;

    static inline SceneLoadedEvent OnSceneLoaded;

    // ---- Switching ----------------------------------------------------------------------------
    // Each answers the loader's running transition: the new one, the one already running when the
    // request is refused, or null. A negative duration takes the settings' transition duration.
    static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration);
    static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration, Engine::LoadSceneMode mode);
    static TransitionPtr SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
        float fade_duration, Engine::LoadSceneMode mode);

    // Darkens the screen, shows an interstitial while it is dark (when show_ads is set), and
    // brightens it again without loading a scene. on_screen_obscured runs as the screen starts to
    // clear, after the ad has closed: the moment to swap what the scene shows.
    static TransitionPtr SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration);

    // The active scene as a value; None for a scene that has no value (names ignore case).
    static Scenes GetCurrentScene();

    // Moves the banner, and shows or hides it when visible has a value; each holds until the
    // next screen fade begins.
    static void OverrideBannerSettings(std::optional<bool> visible, ADS::BannerPosition pos);

    // The engine's active-scene change, hooked while OnSceneLoaded has handlers: raises it with
    // both scenes as values.
    static void SceneLoadedReady(Engine::Scene* previous, Engine::Scene* next);
};

} // namespace QEV
