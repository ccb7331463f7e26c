#pragma once
// CutSceneController: the end-of-ride cut scene (scene component). Init, called by the game flow
// once the screen is black at the final stop, shows the passengers who rode along (one figure per
// skin given out, at most `_maxPassengersInBus` and at most "number_game"), rolls and stores the
// dirt layout that the cleaning scene shows, and plays the scene in real time from then on:
//
//   1 s   the figures walk 25 units to the right over 5 s;
//   3 s   the fade darkens over 1 s; then the cut scene hides, the fade clears over 1 s and
//         OnPassengersLeftBus is raised (the ride's passengers get out while the screen is dark);
//   9 s   OnEndScene: the game flow switches to the cleaning scene.
//
// The delayed calls are bound to this component and die with it; the disable hook kills the fade.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"

#include <vector>

class Dirt;

namespace DorloBus::Runner {

class BusStopController;
class PassengerController;

class CutSceneController : public Engine::Component {
public:
    // Real seconds from Init to the figures' walk, to the fade, and from the walk to the end.
    static constexpr float leaveBusDelay = 1.0f;
    static constexpr float fadeDelay = 3.0f;
    static constexpr float endSceneDelay = 8.0f;
    static constexpr float fadeDuration = 1.0f;
    // The figures' walk: this far to the right over that many seconds.
    static constexpr float walkDistance = 25.0f;
    static constexpr float walkDuration = 5.0f;

    // ---- Static events ----------------------------------------------------------------------
    // The cut scene has hidden behind the fade: the ride's passengers get out of the bus.
    static QEV::PlainEvent<void()> OnPassengersLeftBus;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // ---- Instance event ---------------------------------------------------------------------
    // The cut scene is over: the game flow switches to the cleaning scene.
    QEV::PlainEvent<void()> OnEndScene;

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Engine::SceneObject> _cutScene;
    std::vector<Engine::Handle<Skeleton::SkeletonAnimation>> _passengers;
    // The bus's litter spots and window spots, inactive until the layout shows them.
    std::vector<Engine::Handle<Dirt>> _earth;
    std::vector<Engine::Handle<Dirt>> _window;
    Engine::Handle<BusStopController> _busStopController;
    Engine::Handle<PassengerController> _passengerController;
    Engine::Handle<UI::Image> _fade;
    int _maxPassengersInBus { 4 };

    // ---- The cut scene ----------------------------------------------------------------------
    // The screen has faded to black at the final stop: the cut scene begins.
    void Init();
    // Rolls the dirt layout, stores it ("ea", "et", "wa", "wt" and the slot number) and shows it.
    void SpawnDirtInBus();
    // The figures walk off to the right; OnEndScene follows 8 s later.
    void PassengersLeaveBus();

    // The figures shown in this cut scene.
    const std::vector<Engine::Handle<Skeleton::SkeletonAnimation>>& PassengersInBus() const { return _passengersInBus; }

    // ---- Hooks ------------------------------------------------------------------------------
    void OnDisable() override;

private:
    void FadeIn();
    void OnFadedIn();

    int _passengersCount { 0 };
    std::vector<Engine::Handle<Skeleton::SkeletonAnimation>> _passengersInBus;
    Tween::TweenHandle _fadeTween;
    Tween::TweenHandle _leaveBusCall;
    Tween::TweenHandle _fadeCall;
    Tween::TweenHandle _endSceneCall;
    std::vector<Tween::TweenHandle> _walks;
};

} // namespace DorloBus::Runner
