/*
 * Turns tank levels and changes of game and gas-station state into slider values, colours,
 * visibility and scale. Each level passes through UpdateGUI, which sets both sliders, paints
 * whichever image fill_bar names and then shows or hides the low-fuel objects. The state handlers
 * redirect fill_bar, so they decide which gauge the next level colours. Missing scene objects are
 * skipped.
 */
#include "gameplay/ride/FuelGUI.h"

#include "core/utility/Delegate.h"
#include "gameplay/GameplayReset.h"
#include "gameplay/ride/FuelTankController.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/MoveTweens.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>

namespace {

void SetShown(const Engine::Handle<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

// The image on the slider's fill rectangle, or null.
UI::Image* FillImage(const Engine::Handle<UI::Slider>& slider)
{
    const UI::Slider* bar = slider.Get();
    const Engine::RectTransform* fill = bar ? bar->fillRect.Get() : nullptr;
    return fill ? fill->GetSceneObject()->GetComponent<UI::Image>() : nullptr;
}

} // namespace

void FuelGUI::OnCreate()
{
    QEV::RegisterGameplayResetHandler();
    ClaimInstance();
}

void FuelGUI::OnEnable()
{
    ClaimInstance();
    // Shows a full tank until the first level arrives, which also hides the low-fuel sign and the
    // button.
    UpdateGUI(1.0f);
    _tankConnection = FuelTankController::OnTankLvlChange.Connect(QEV::Bind(this, &FuelGUI::UpdateGUI));
    _gameStateConnection = GameController::OnGameStateChange.Connect(QEV::Bind(this, &FuelGUI::OnGameStateCHange));
    _gasStationConnection
        = GasStationController::OnStateChange.Connect(QEV::Bind(this, &FuelGUI::GasStationController_OnStateChange));
}

void FuelGUI::OnDisable()
{
    _tankConnection.Disconnect();
    _gameStateConnection.Disconnect();
    _gasStationConnection.Disconnect();
}

void FuelGUI::ClaimInstance()
{
    if (!_instance)
        _instance = this;
}

void FuelGUI::UpdateGUI(float val)
{
    UI::Slider* gauge = progress_bar.Get();
    if (gauge != nullptr)
        gauge->SetValue(val);
    if (UI::Slider* indicator = progress_bar_bus_indicator.Get())
        indicator->SetValue(val);
    ColourFill(val);

    // The gauge's own value decides, since a slider may hold less or more than it was given; val
    // stands in when there is no gauge. The comparison is strict, so exactly 0.2 is not low.
    const bool low = (gauge != nullptr ? gauge->value() : val) < lowFuelLevel;
    SetShown(outOfFuel, low);
    SetShown(gasStationButton, low);
}

void FuelGUI::ColourFill(float val)
{
    // Red and green are both full at 0.5 and one of them fades to either side: a level of 0.75
    // gives red 0.5 and green 1, and 0.25 gives red 1 and green 0.5.
    if (UI::Image* fill = fill_bar.Get())
        fill->SetColor({ std::clamp((1.0f - val) * 2.0f, 0.0f, 1.0f), std::clamp(2.0f * val, 0.0f, 1.0f), 0.0f, 1.0f });
}

void FuelGUI::OnGameStateCHange(GameController::GameStates state)
{
    if (state != GameController::GameStates::Runner)
        return;
    // Back on the ride: the colour follows the ride's own gauge again, from its current value.
    if (UI::Image* own = FillImage(progress_bar)) {
        fill_bar = own;
        // progress_bar can be dereferenced because FillImage returns an image only while that
        // slider lives.
        ColourFill(progress_bar->value());
    }
    ShowGasStationButton();
}

void FuelGUI::GasStationController_OnStateChange(GasStationController::States state)
{
    switch (state) {
    case GasStationController::States::ready_to_fill:
        if (UI::Image* indicatorFill = FillImage(progress_bar_bus_indicator))
            fill_bar = indicatorFill;
        ScaleBusIndicator(0.0f);
        break;
    case GasStationController::States::is_filling:
        ScaleBusIndicator(fillingIndicatorScale);
        break;
    default:
        break;
    }
}

void FuelGUI::OnStop() { SetShown(gasStationButton, false); }

void FuelGUI::ShowGasStationButton() { SetShown(gasStationButton, true); }

void FuelGUI::ScaleBusIndicator(float scale)
{
    _indicatorTweens.resize(gasIndicators.size());
    for (size_t i = 0; i < gasIndicators.size(); ++i) {
        // Ending the previous scale keeps the shrink to 0 and the growth to 1.5 from pulling on
        // one object at once.
        _indicatorTweens[i].Kill();
        if (Engine::SceneObject* indicator = gasIndicators[i].Get())
            _indicatorTweens[i] = Tween::ScaleTo(*indicator->GetTransform(), scale, indicatorScaleSeconds);
    }
}

void FuelGUI::ShowGUI(bool param)
{
    if (UI::Slider* gauge = progress_bar.Get()) {
        _showMove.Kill();
        // Without a place the gauge stays where it is; the move starts for hiding as well as for
        // showing.
        if (const Engine::Transform* place = _progressBarDefaultPosition.Get())
            _showMove = Tween::MoveTweens::Move(*gauge->GetTransform(), place->position(), showMoveSeconds);
        gauge->GetSceneObject()->SetActive(param);
    }
    if (UI::Slider* indicator = progress_bar_bus_indicator.Get())
        indicator->GetSceneObject()->SetActive(param);
}
