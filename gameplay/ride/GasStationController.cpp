/*
 * Runs one gas-station visit as a small state machine driven by events from the game flow, the
 * pistol button, the attendant, the tank and the checkout. Each handler shows or hides scene
 * objects and passes the new step to SwitchState, which stores it and tells the listeners, the
 * pump among them. The pump answers ready_to_fill and is_filling, so the fill button reaches it
 * only through these steps. The visit ends with a fade that covers the swap to the checkout, and
 * payment then raises OnGotoPlayground.
 */
#include "gameplay/ride/GasStationController.h"

#include "gameplay/GameplayReset.h"
#include "gameplay/ride/CheckOutController.h"
#include "gameplay/ride/FuelPistolBtnController.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/RefillerController.h"
#include "media/audio/AudioController.h"
#include "platform/ui/UiTweens.h"

QEV::PlainEvent<void(GasStationController::States)> GasStationController::OnStateChange;
QEV::PlainEvent<void()> GasStationController::OnGotoPlayground;

namespace {

// Length of each half of the cross-fade.
constexpr float kFadeSeconds = 1.0f;

void SetActive(const Engine::Handle<Engine::SceneObject>& object, bool active)
{
    // An empty handle is skipped, so a scene object that is not assigned does not stop a step.
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(active);
}

} // namespace

void GasStationController::ResetStatics()
{
    OnStateChange.Clear();
    OnGotoPlayground.Clear();
}

void GasStationController::OnCreate() { QEV::RegisterGameplayResetHandler(); }

void GasStationController::OnEnable()
{
    _gameStateConnection
        = GameController::OnGameStateChange.Connect(QEV::Bind(this, &GasStationController::OnGameStateChange));
    _callRefillerConnection
        = FuelPistolBtnController::OnCallRefiller.Connect(QEV::Bind(this, &GasStationController::OnCallRefiller));
    _refillerReadyConnection
        = RefillerController::OnRefillerReady.Connect(QEV::Bind(this, &GasStationController::OnRefillerReady));
    // The tank and the checkout call GoToCheckOut and GoBack directly, so those methods do their
    // own checks of the current step.
    _tankFullConnection = FuelTankController::OnTankFull.Connect(QEV::Bind(this, &GasStationController::GoToCheckOut));
    _paySuccessConnection = CheckOutController::OnPaySuccess.Connect(QEV::Bind(this, &GasStationController::GoBack));
}

void GasStationController::OnDisable()
{
    _gameStateConnection.Disconnect();
    _callRefillerConnection.Disconnect();
    _refillerReadyConnection.Disconnect();
    _tankFullConnection.Disconnect();
    _paySuccessConnection.Disconnect();
}

void GasStationController::OnGameStateChange(GameController::GameStates state)
{
    if (state != gameState) {
        SetActive(_self, false);
        return;
    }
    if (_runnerCanvasDeactivate.IsAlive())
        _runnerCanvasDeactivate();
    // ShowCheckOut leaves the checkout active when a visit ends, so it is hidden before the root
    // is shown again.
    SetActive(_checkout, false);
    SetActive(_self, true);
    Init();
}

void GasStationController::Init()
{
    SetActive(_fuelPistolBtnController, true);
    SetActive(_pistolShadow, true);
    SetActive(_refillButton, false);
    SetActive(_gasStation, true);
    SetActive(_checkout, false);
    QEV::AudioController::PlaySound("dl-38", QEV::StreamGroup::VOICE, 1.0f, false);
    SwitchState(States::start);
    ShowPanel(true);
}

void GasStationController::SwitchState(States next_state)
{
    // Stored before the event is raised, so a handler that asks CurrentState() reads the new step.
    // Equal steps are not filtered out here; the callers decide whether a change is due.
    current_state = next_state;
    OnStateChange.Invoke(next_state);
}

void GasStationController::OnCallRefiller()
{
    SwitchState(States::get_ready_to_fill);
    ShowPanel(false);
    SetActive(_fuelPistolBtnController, false);
    SetActive(_pistolShadow, false);
}

void GasStationController::OnRefillerReady()
{
    SetActive(_refillButton, true);
    QEV::AudioController::PlaySound("dl-39", QEV::StreamGroup::VOICE, 1.0f, false);
    SwitchState(States::ready_to_fill);
    ShowPanel(true);
}

void GasStationController::ButtonDownRefiiler()
{
    // A missing button counts as not interactable, so the press is ignored.
    const UI::Button* button = _refillerBtn.Get();
    if (button != nullptr && button->interactable())
        StartFill();
}

void GasStationController::StartFill()
{
    // A press counts as soon as the attendant has been called, even before ready_to_fill. In start
    // it does nothing, and in is_filling a repeated press raises no second event.
    if (current_state == States::get_ready_to_fill || current_state == States::ready_to_fill)
        SwitchState(States::is_filling);
}

void GasStationController::ButtonExitRefiiler() { EndFill(); }

void GasStationController::EndFill()
{
    // A release matters only while filling. Without the test, letting go of the button during
    // start would jump straight to ready_to_fill.
    if (current_state == States::is_filling)
        SwitchState(States::ready_to_fill);
}

bool GasStationController::VisitIsFilling() const
{
    const Engine::SceneObject* root = _self.Get();
    // ActiveInHierarchy is also false when a parent of the root is hidden, not just the root
    // itself.
    return root != nullptr && root->ActiveInHierarchy()
        && (current_state == States::ready_to_fill || current_state == States::is_filling);
}

void GasStationController::GoToCheckOut()
{
    if (!VisitIsFilling())
        return;
    UI::Image* fade = _fade.Get();
    // Without a fade image there is no tween whose completion could open the checkout, so it opens
    // at once.
    if (fade == nullptr) {
        ShowCheckOut();
        return;
    }
    _fadeTween.Kill();
    Engine::Handle<GasStationController> self(this);
    // The image turns opaque in 1 s, the checkout replaces the station behind it, and ShowCheckOut
    // clears it in another 1 s, about 2 s in all.
    _fadeTween = Tween::FadeTo(*fade, 1.0f, kFadeSeconds).OnComplete([self] {
        if (GasStationController* controller = self.Get())
            controller->ShowCheckOut();
    });
}

void GasStationController::ShowCheckOut()
{
    // The button may still be held when the tank is full. Going back to ready_to_fill makes the
    // pump stop its sound, and it lets GoBack through later, since GoBack refuses while the step
    // is is_filling.
    if (current_state == States::is_filling)
        SwitchState(States::ready_to_fill);
    ShowPanel(false);
    SetActive(_gasStation, false);
    SetActive(_checkout, true);
    if (UI::Image* fade = _fade.Get())
        _fadeTween = Tween::FadeTo(*fade, 0.0f, kFadeSeconds);
}

void GasStationController::GoBack()
{
    // After ShowCheckOut the step is normally ready_to_fill, so a payment passes this test.
    if (current_state == States::is_filling || current_state > States::checkout)
        return;
    OnGotoPlayground.Invoke();
}

void GasStationController::ShowPanel(bool show)
{
    Game::Base::UI::UIPanelBase* panel = _petrolStationPanel.Get();
    if (panel == nullptr)
        return;
    if (show)
        panel->Show();
    else
        panel->Hide();
}
