#pragma once
// CleanBus: the controller of the cleaning scene "CleanBus" (scene component; one per scene).
//
// It shows the dirt layout that the ride's cut scene stored ("ea"/"et" and "wa"/"wt" followed by
// the slot number), fills the progress bar as litter reaches the bin and windows are wiped, and
// the first time everything is clean pays the ride's earnings ("money" += "posible_money",
// "number_game" += 1) and plays the end: the destination's cut scene ("LocationIndex"), the
// celebration, the coin count-up and the buttons.
//
// A layout pays once: the pay-out also stores "CleanBusPaid" = 1, and happens only while that
// key is not 1 (the cut scene removes it with every new layout), so reloading the scene replays
// the end without paying again. Instance() is the first controller made while none lives and
// reads null once it is gone. Every tween and delayed call is made on this component or on an
// object of the scene, so none outlives the scene.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

class SpongeTool;

class CleanBus : public Engine::Component {
public:
    // The live controller, or null.
    static CleanBus* Instance() { return _instance.Get(); }
    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // The stored integer that marks the stored layout as paid.
    static constexpr const char* PaidKey = "CleanBusPaid";

    // The bar's fill for `clean` of `count` active items: 0.975 / count x clean + 0.025, and full
    // when no item is active at all.
    static float ProgressFill(int count, int clean);

    // ---- Scene data -------------------------------------------------------------------------
    // The litter and window items in slot order; each carries a Dirt.
    std::vector<Engine::Handle<Engine::SceneObject>> _earth;
    std::vector<Engine::Handle<Engine::SceneObject>> _window;
    // Pops before the coin count-up.
    Engine::Handle<Engine::SceneObject> _congratulation;
    Engine::Handle<UI::Text> _money;
    // The sponge; carries SpongeTool.
    Engine::Handle<Engine::SpriteRenderer> _sponge;
    Engine::Handle<Engine::Transform> _trashPoint;
    Engine::Handle<Engine::Transform> _spongePoint;
    Engine::Handle<Engine::Transform> _progresBarPoint;
    Engine::Handle<UI::Image> _progres;
    Engine::Handle<Engine::SceneObject> _cutSceneParent;
    // One per destination, by the stored location index.
    std::vector<Engine::Handle<Engine::SceneObject>> _cutScenes;
    Engine::Handle<Engine::SpriteRenderer> _fade;
    // Optional: the rewarded double button; without it Next shows at once.
    Engine::Handle<Engine::SceneObject> _double;
    Engine::Handle<Engine::SceneObject> _next;

    // Litter still to be cleaned, for the idle hint.
    std::vector<Engine::Handle<Engine::SceneObject>> _activeDirt;
    Engine::Vector3 _scaleVector { 1.4f, 1.4f, 0.0f };
    float _timer { 0.0f };
    float _timeToStartScale { 5.0f };
    bool isPauseTutorial { false };
    bool _isFirstWin { true };

    // ---- Cleaning ---------------------------------------------------------------------------
    // Recounts the active items, sets the bar and, the first time all are clean, pays and starts
    // the end. Once the litter is clean, the bin leaves and the sponge comes 1 s later.
    void TestWin();
    // An action: the idle time starts again and the hint may come again.
    void RestartTimer();
    // The idle hint: after _timeToStartScale idle seconds the first remaining litter pulses.
    void ScaleDirt();

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static inline Engine::Handle<CleanBus> _instance;

    void ReadDirtLayout();
    // Counts the active items of the list and their clean ones; answers whether all are clean.
    static bool Count(const std::vector<Engine::Handle<Engine::SceneObject>>& items, int& count, int& clean);
    void PayOut();
    void BringSponge();
    void StartEnd();
    void ShowCutScene();
    void ShowButtons();
    void CountUp();
    SpongeTool* Sponge() const;

    Tween::TweenHandle _barTween;
    Tween::TweenHandle _fadeTween;
    Tween::TweenHandle _countUp;
    int _shownMoney { -1 };
};
