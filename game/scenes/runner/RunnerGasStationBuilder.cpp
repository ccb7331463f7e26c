/*
 * Builds the gas-station screen, hidden, and connects it to its controller, the HUD and the fuel
 * gauge. The controller and the placeholder sit on a separate active object, so they can react to
 * the game flow while the screen's root is inactive. Holding the fill button goes through
 * PressRelay to the controller. The gauge is changed as well: it receives the bus's fuel
 * indicator. Of all this, only the tank and the station controller are returned.
 */
#include "game/scenes/runner/RunnerGasStationBuilder.h"

#include "core/ui/CanvasConstructor.h"
#include "game/scenes/runner/GasStationPlaceholder.h"
#include "game/scenes/runner/PressRelay.h"
#include "game/scenes/runner/RunnerHudBuilder.h"
#include "game/scenes/runner/RunnerSceneValues.h"
#include "gameplay/ride/GasStationUnitController.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Game::RunnerScene {

namespace {

// Makes a coloured layer that covers its parent. It is no raycast target, because full-size layers
// over the fill button would otherwise swallow its presses.
Engine::SceneObject* Part(const char* name, Engine::SceneObject& parent, UI::Color color)
{
    Engine::SceneObject* part = Engine::SceneObject::CreateChild(name, parent.GetTransform(), Engine::TransformKind::Rect);
    part->GetRectTransform()->StretchToParent();
    auto* image = part->AddComponent<UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return part;
}

UI::Text* AddText(const char* name, Engine::SceneObject& parent, Engine::Vector2 position)
{
    Engine::SceneObject* object = Engine::SceneObject::CreateChild(name, parent.GetTransform(), Engine::TransformKind::Rect);
    object->GetRectTransform()->SetSizeDelta({ 400.0f, 80.0f });
    object->GetRectTransform()->SetAnchoredPosition(position);
    auto* text = object->AddComponent<UI::Text>();
    text->SetFont(QEV::CanvasConstructor::defaultFont());
    return text;
}

} // namespace

GasStationParts BuildGasStation(Engine::Scene& scene, DorloBus::Runner::RunnerCanvas& hud, FuelGUI& gauge)
{
    GasStationParts parts;
    // The tank has its own root object, so it stays active whether the station screen shows or
    // not.
    parts.tank = Engine::SceneObject::Create("FuelTank", Engine::TransformKind::Plain, &scene)->AddComponent<FuelTankController>();

    // The controller hears the game flow's states, so it sits outside the root that it shows.
    Engine::SceneObject* holder = Engine::SceneObject::Create("GasStationController", Engine::TransformKind::Plain, &scene);
    Engine::SceneObject* root = Engine::SceneObject::Create("GasStation", Engine::TransformKind::Rect, &scene);
    root->AddComponent<UI::Canvas>()->SetSortingOrder(GasStationCanvasSortingOrder);
    root->AddComponent<UI::GraphicRaycaster>();
    // With the root inactive, everything built under it stays hidden until the station is shown.
    root->SetActive(false);

    Engine::SceneObject* station = Part("Station", *root, { 0.55f, 0.75f, 0.9f, 1.0f });
    // Pistol and shadow exist as objects for the controller to hold, but alpha 0 keeps them
    // invisible.
    Engine::SceneObject* pistol = Part("Pistol", *station, { 0.2f, 0.2f, 0.2f, 0.0f });
    Engine::SceneObject* shadow = Part("PistolShadow", *station, { 0.0f, 0.0f, 0.0f, 0.0f });
    Engine::SceneObject* pump = Engine::SceneObject::CreateChild("Pump", station->GetTransform(), Engine::TransformKind::Rect);
    auto* unit = pump->AddComponent<GasStationUnitController>();
    unit->_fuelText = AddText("Litres", *pump, { 0.0f, 120.0f });
    unit->_moneyText = AddText("Money", *pump, { 0.0f, 20.0f });

    Engine::SceneObject* fill = Engine::SceneObject::CreateChild("FillButton", station->GetTransform(), Engine::TransformKind::Rect);
    Engine::RectTransform* fillRect = fill->GetRectTransform();
    // Anchored to the lower left corner, so FillButtonPos is measured from there and
    // FillButtonSize is the full size.
    fillRect->SetAnchorMin({ 0.0f, 0.0f });
    fillRect->SetAnchorMax({ 0.0f, 0.0f });
    fillRect->SetSizeDelta(FillButtonSize);
    fillRect->SetAnchoredPosition(FillButtonPos);
    fill->AddComponent<UI::Image>()->SetColor({ 0.3f, 0.8f, 0.3f, 1.0f });
    auto* fillButton = fill->AddComponent<UI::Button>();

    // The bus's fuel indicator: hidden (scale 0) until the pump fills.
    UI::Slider* indicator = AddFuelSlider("BusFuelIndicator", station->GetTransform(), { 0.0f, 0.0f }, BusIndicatorPos,
        BusIndicatorSize);
    // The indicator stays active at scale zero, so raising the scale is enough to show it.
    indicator->GetTransform()->SetLocalScale({ 0.0f, 0.0f, 0.0f });
    // The gauge needs both references: the slider itself, and its object as one more entry in the
    // list of indicators.
    gauge.progress_bar_bus_indicator = indicator;
    gauge.gasIndicators.emplace_back(indicator->GetSceneObject());

    Engine::SceneObject* checkout = Part("Checkout", *root, { 0.95f, 0.9f, 0.7f, 1.0f });
    // Being a child of the root, the checkout counts as active in the hierarchy only when the root
    // is active too. GasStationPlaceholder tests exactly that before it raises the payment.
    checkout->SetActive(false);
    // Created after the station and the checkout, the fade is the last sibling and is drawn over
    // both once its alpha rises.
    Engine::SceneObject* fade = Part("Fade", *root, { 0.0f, 0.0f, 0.0f, 0.0f });

    parts.station = holder->AddComponent<GasStationController>();
    parts.station->_self = root;
    parts.station->_gasStation = station;
    parts.station->_checkout = checkout;
    parts.station->_pistolShadow = shadow;
    parts.station->_fuelPistolBtnController = pistol;
    parts.station->_refillButton = fill;
    parts.station->_refillerBtn = fillButton;
    // The station gets a callable rather than the canvas, so it can switch the HUD off without
    // knowing its type.
    parts.station->_runnerCanvasDeactivate = QEV::Bind(&hud, &DorloBus::Runner::RunnerCanvas::DeactivateCanvas);
    parts.station->_fade = fade->GetComponent<UI::Image>();

    // The callbacks capture this handle by value and resolve it on each press. If the controller
    // is gone by then, Get returns null and the press does nothing.
    Engine::Handle<GasStationController> controller(parts.station);
    // A button reports a finished click; filling needs the moments of press and release
    // separately, so the relay sits beside it on the same object.
    auto* press = fill->AddComponent<PressRelay>();
    press->onPress = [controller] {
        if (GasStationController* station = controller.Get())
            station->ButtonDownRefiiler();
    };
    press->onRelease = [controller] {
        if (GasStationController* station = controller.Get())
            station->ButtonExitRefiiler();
    };

    // Placed on the holder, which stays active, so the placeholder is already listening when a
    // visit starts.
    holder->AddComponent<GasStationPlaceholder>()->_checkout = checkout;
    return parts;
}

} // namespace Game::RunnerScene
