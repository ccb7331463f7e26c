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
#include "platform/ui/StandaloneInputModule.h"

#include <string>

namespace Game::RunnerScene {

namespace {

// A button placed by its centre, in pixels from the given corner of the screen.
UI::Button* AddButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 corner, Engine::Vector2 centre,
    Engine::Vector2 size, UI::Color color)
{
    Engine::SceneObject* object = Engine::SceneObject::CreateChild(name, parent, Engine::TransformKind::Rect);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({ centre.x - corner.x * ScreenWidth, centre.y - corner.y * ScreenHeight });
    object->AddComponent<UI::Image>()->SetColor(color);
    return object->AddComponent<UI::Button>();
}

Engine::SceneObject* AddCanvas(Engine::Scene& scene, const char* name, int sortingOrder)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(name, Engine::TransformKind::Rect, &scene);
    object->AddComponent<UI::Canvas>()->SetSortingOrder(sortingOrder);
    object->AddComponent<UI::GraphicRaycaster>();
    return object;
}

} // namespace

HudParts BuildHud(Engine::Scene& scene, DorloBus::Runner::BusMovement& bus)
{
    Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem", Engine::TransformKind::Plain, &scene);
    events->AddComponent<UI::EventSystem>();
    events->AddComponent<UI::StandaloneInputModule>()->SetForceModuleActive(true);

    Engine::SceneObject* canvasObject = AddCanvas(scene, "RunnerCanvas", RunnerCanvasSortingOrder);
    Engine::SceneObject* controls = Engine::SceneObject::CreateChild("Controls", canvasObject->GetTransform(), Engine::TransformKind::Rect);
    controls->GetRectTransform()->StretchToParent();

    HudParts parts;
    parts.canvas = canvasObject->AddComponent<DorloBus::Runner::RunnerCanvas>();
    parts.canvas->_runnerCanvas = controls;

    constexpr Engine::Vector2 LowerLeft { 0.0f, 0.0f };
    constexpr Engine::Vector2 LowerRight { 1.0f, 0.0f };
    constexpr UI::Color StripButtonColor { 0.3f, 0.6f, 0.95f, 1.0f };
    parts.upButton = AddButton("UpButton", controls->GetTransform(), LowerLeft, UpButtonPos, StripButtonSize, StripButtonColor);
    parts.downButton = AddButton("DownButton", controls->GetTransform(), LowerLeft, DownButtonPos, StripButtonSize, StripButtonColor);
    auto* strips = controls->AddComponent<DorloBus::Runner::ButtonBusController>();
    strips->_bus = &bus;
    strips->_upButton = parts.upButton;
    strips->_downButton = parts.downButton;

    UI::Button* gas = AddButton("GasStationButton", controls->GetTransform(), LowerRight, GasStationButtonPos,
        GasStationButtonSize, { 0.95f, 0.55f, 0.2f, 1.0f });
    parts.gasStationButton = gas->GetSceneObject()->AddComponent<DorloBus::Runner::GasStationButton>();
    parts.gasStationButton->_gasStationButton = gas;

    if (const Engine::Template* panel = Engine::Resources::LoadTemplate(RideWarningPanelPath))
        Engine::Instantiate(panel, canvasObject->GetTransform());
    else
        Engine::Log::Error(std::string("Runner: the template ") + RideWarningPanelPath + " is not registered");

    // Above the controls and the panel; it lets taps through while clear.
    Engine::SceneObject* fade = Engine::SceneObject::CreateChild("Fade", canvasObject->GetTransform(), Engine::TransformKind::Rect);
    fade->GetRectTransform()->StretchToParent();
    parts.fade = fade->AddComponent<UI::Image>();
    parts.fade->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });
    parts.fade->SetRaycastTarget(false);
    return parts;
}

} // namespace Game::RunnerScene
