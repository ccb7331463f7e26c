/*
 * Puts together the ride's controls as a tree of scene objects and returns pointers to the parts
 * that other builders wire up. BuildHud makes the event system and the canvas, hangs the buttons
 * and the fuel gauge under a Controls child, then adds the warning panel and the fade beside that
 * child, so hiding the controls leaves those two alone. Siblings made later draw over earlier
 * ones, so the order of creation is also the order of the layers.
 */
#include "game/scenes/runner/RunnerHudBuilder.h"

#include "game/resources/RideWarningPanelTemplate.h"
#include "game/scenes/runner/RunnerSceneValues.h"
#include "gameplay/ride/ButtonBusController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Objects.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StandaloneInputModule.h"

#include <string>

namespace Game::RunnerScene {

namespace {

// A rectangle placed by its centre, in pixels from the given corner of the screen.
Engine::SceneObject* AddPlaced(const std::string& name, Engine::Transform* parent, Engine::Vector2 corner,
    Engine::Vector2 centre, Engine::Vector2 size)
{
    Engine::SceneObject* object = Engine::SceneObject::CreateChild(name, parent, Engine::TransformKind::Rect);
    Engine::RectTransform* rect = object->GetRectTransform();
    // Both anchors share one point, so the size delta below is the rectangle's full size and does
    // not grow with the screen.
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetSizeDelta(size);
    // Turns a position from the screen's lower left into an offset from the corner. The
    // gas-station button at x 1740 with corner (1, 0) gets 1740 - 1920 = -180, so it stays 180
    // pixels from the right edge.
    rect->SetAnchoredPosition({ centre.x - corner.x * ScreenWidth, centre.y - corner.y * ScreenHeight });
    return object;
}

// A button placed by its centre, in pixels from the given corner of the screen.
UI::Button* AddButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 corner, Engine::Vector2 centre,
    Engine::Vector2 size, UI::Color color)
{
    Engine::SceneObject* object = AddPlaced(name, parent, corner, centre, size);
    // This image keeps its raycast target, unlike those of the gauge and the sign, because it is
    // what a tap on the button hits.
    object->AddComponent<UI::Image>()->SetColor(color);
    return object->AddComponent<UI::Button>();
}

// The ride's fuel gauge, the low-fuel sign and the gauge's place, on the controls; the gauge's
// component on an object of its own, which stays active while the controls hide, so that it
// hears the gas station's steps.
FuelGUI* BuildFuelGauge(Engine::Scene& scene, Engine::SceneObject& controls, Engine::SceneObject& gasStationButton)
{
    constexpr Engine::Vector2 LowerLeft { 0.0f, 0.0f };
    auto* gauge = Engine::SceneObject::Create("FuelGUI", Engine::TransformKind::Plain, &scene)->AddComponent<FuelGUI>();
    gauge->progress_bar = AddFuelSlider("FuelGauge", controls.GetTransform(), LowerLeft, FuelGaugePos, FuelGaugeSize);
    // The fill's image is reached through the slider's fillRect, so AddFuelSlider must keep the
    // image on the same object as that rectangle.
    gauge->fill_bar = gauge->progress_bar->fillRect->GetSceneObject()->GetComponent<UI::Image>();
    // An empty rectangle with the gauge's own corner, centre and size; it still marks the gauge's
    // home when the slider itself is moved.
    gauge->_progressBarDefaultPosition
        = AddPlaced("FuelGaugePlace", controls.GetTransform(), LowerLeft, FuelGaugePos, FuelGaugeSize)->GetTransform();

    Engine::SceneObject* sign = AddPlaced("OutOfFuel", controls.GetTransform(), LowerLeft, OutOfFuelPos, OutOfFuelSize);
    auto* signImage = sign->AddComponent<UI::Image>();
    signImage->SetColor({ 0.95f, 0.15f, 0.1f, 1.0f });
    signImage->SetRaycastTarget(false);
    gauge->outOfFuel = sign;
    gauge->gasStationButton = &gasStationButton;
    return gauge;
}

// A root object with its own canvas. The raycaster is what lets the buttons under it receive taps,
// and a higher sorting order draws over a lower one: the ride's 10 lies below the gas station's
// 20.
Engine::SceneObject* AddCanvas(Engine::Scene& scene, const char* name, int sortingOrder)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(name, Engine::TransformKind::Rect, &scene);
    object->AddComponent<UI::Canvas>()->SetSortingOrder(sortingOrder);
    object->AddComponent<UI::GraphicRaycaster>();
    return object;
}

} // namespace

UI::Slider* AddFuelSlider(const std::string& name, Engine::Transform* parent, Engine::Vector2 corner, Engine::Vector2 centre,
    Engine::Vector2 size)
{
    Engine::SceneObject* bar = AddPlaced(name, parent, corner, centre, size);
    auto* background = bar->AddComponent<UI::Image>();
    background->SetColor({ 0.15f, 0.15f, 0.15f, 0.8f });
    background->SetRaycastTarget(false);
    Engine::SceneObject* fill = Engine::SceneObject::CreateChild("Fill", bar->GetTransform(), Engine::TransformKind::Rect);
    fill->GetRectTransform()->StretchToParent();
    auto* fillImage = fill->AddComponent<UI::Image>();
    fillImage->SetColor({ 0.0f, 1.0f, 0.0f, 1.0f });
    fillImage->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<UI::Slider>();
    // The fill is handed over before the value is set, so the slider already has a rectangle to
    // size when it goes to full.
    slider->fillRect = fill->GetRectTransform();
    slider->SetValue(1.0f);
    return slider;
}

// The gas-station button must exist before BuildFuelGauge, which stores its object, and the fade
// must come last to cover the rest. The returned pointers refer to components on scene objects, so
// they hold just as long as those objects do.
HudParts BuildHud(Engine::Scene& scene, DorloBus::Runner::BusMovement& bus)
{
    Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem", Engine::TransformKind::Plain, &scene);
    events->AddComponent<UI::EventSystem>();
    // Forced active, the module runs without waiting for its own check of whether it should.
    events->AddComponent<UI::StandaloneInputModule>()->SetForceModuleActive(true);

    Engine::SceneObject* canvasObject = AddCanvas(scene, "RunnerCanvas", RunnerCanvasSortingOrder);
    Engine::SceneObject* controls = Engine::SceneObject::CreateChild("Controls", canvasObject->GetTransform(), Engine::TransformKind::Rect);
    controls->GetRectTransform()->StretchToParent();

    HudParts parts;
    // The component sits on the canvas object and points at the Controls child, so it stays active
    // itself while that child is hidden.
    parts.canvas = canvasObject->AddComponent<DorloBus::Runner::RunnerCanvas>();
    parts.canvas->_runnerCanvas = controls;

    constexpr Engine::Vector2 LowerLeft { 0.0f, 0.0f };
    constexpr Engine::Vector2 LowerRight { 1.0f, 0.0f };
    constexpr UI::Color StripButtonColor { 0.3f, 0.6f, 0.95f, 1.0f };
    parts.upButton = AddButton("UpButton", controls->GetTransform(), LowerLeft, UpButtonPos, StripButtonSize, StripButtonColor);
    parts.downButton = AddButton("DownButton", controls->GetTransform(), LowerLeft, DownButtonPos, StripButtonSize, StripButtonColor);
    // Placed on the controls, so it goes inactive together with the two buttons it serves.
    auto* strips = controls->AddComponent<DorloBus::Runner::ButtonBusController>();
    strips->_bus = &bus;
    strips->_upButton = parts.upButton;
    strips->_downButton = parts.downButton;

    UI::Button* gas = AddButton("GasStationButton", controls->GetTransform(), LowerRight, GasStationButtonPos,
        GasStationButtonSize, { 0.95f, 0.55f, 0.2f, 1.0f });
    parts.gasStationButton = gas->GetSceneObject()->AddComponent<DorloBus::Runner::GasStationButton>();
    parts.gasStationButton->_gasStationButton = gas;

    parts.fuelGauge = BuildFuelGauge(scene, *controls, *gas->GetSceneObject());

    // The panel hangs on the canvas and not on the controls, so it can show while they are hidden.
    // If the template is missing, the error is logged and the rest is still built.
    if (const Engine::Template* panel = Engine::Resources::LoadTemplate(RideWarningPanelPath))
        Engine::Instantiate(panel, canvasObject->GetTransform());
    else
        Engine::Log::Error(std::string("Runner: the template ") + RideWarningPanelPath + " is not registered");

    // Above the controls and the panel; it lets taps through while clear.
    Engine::SceneObject* fade = Engine::SceneObject::CreateChild("Fade", canvasObject->GetTransform(), Engine::TransformKind::Rect);
    fade->GetRectTransform()->StretchToParent();
    parts.fade = fade->AddComponent<UI::Image>();
    parts.fade->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });
    // Zero alpha alone would not be enough: a fully clear image still catches taps as long as it
    // is a raycast target.
    parts.fade->SetRaycastTarget(false);
    return parts;
}

} // namespace Game::RunnerScene
