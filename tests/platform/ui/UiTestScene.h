#pragma once
// Helpers for UI tests: a screen-space canvas with a raycaster (no scaler, so canvas units are
// screen pixels with the default 1920 x 1080 screen), an event system, widgets placed by their
// screen rectangle, and a tap through the input queue.
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>

class UiTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::SceneObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
    }

    static Engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, Engine::TransformKind::Rect);
        object->AddComponent<UI::Canvas>()->SetSortingOrder(sortingOrder);
        object->AddComponent<UI::GraphicRaycaster>();
        return object->GetRectTransform();
    }

    // An object under the parent whose rectangle, in the parent's lower-left based units, is
    // `area`.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Rect area = {})
    {
        Engine::SceneObject* object = Engine::SceneObject::CreateChild(name, parent, Engine::TransformKind::Rect);
        Engine::RectTransform* rect = object->GetRectTransform();
        rect->SetAnchorMin({ 0.0f, 0.0f });
        rect->SetAnchorMax({ 0.0f, 0.0f });
        rect->SetSizeDelta(area.size());
        rect->SetAnchoredPosition(area.center());
        return rect;
    }

    // A button with an image, counting its clicks.
    static UI::Button* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Rect area, std::shared_ptr<int> clicks)
    {
        Engine::SceneObject* object = MakeRect(name, parent, area)->GetSceneObject();
        object->AddComponent<UI::Image>();
        auto* button = object->AddComponent<UI::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Pointer down at one point and up at another; the input takes the up a frame later.
    void Tap(Engine::Vector2 down, Engine::Vector2 up)
    {
        Engine::Input::QueuePointerDown(down.x, down.y);
        Engine::Input::QueuePointerUp(up.x, up.y);
        Tick();
        Tick();
    }
    void Tap(Engine::Vector2 at) { Tap(at, at); }
};
