// Widget listeners that belong to a component: called while it lives, skipped and dropped once
// it is destroyed, while listeners without a target go on.
#include "platform/engine/Objects.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A panel that listens to the widgets of its screen.
struct Panel : Engine::Component {
    int clicks { 0 };
    // Counts toggle and text changes alike; a widget case uses only one of the panel's handlers,
    // so the tests can add this to clicks.
    int changes { 0 };
    void OnClick() { ++clicks; }
    void OnToggled(bool) { ++changes; }
    void OnText(std::string) { ++changes; }
};

struct WidgetCase {
    const char* what;
    // Makes the widget on the object, gives it one listener without a target (counting into
    // `untargeted`) and one with the panel as target; answers the listener count of the widget.
    std::function<std::function<size_t()>(Engine::SceneObject&, Panel&, int& untargeted)> wire;
    // Sets off the widget's event once. It has to cause a real change where the event reports
    // changes.
    std::function<void(Engine::SceneObject&)> fire;
};

TEST_F(UiTest, AListenerOfADestroyedComponentIsSkippedAndDropped)
{
    const WidgetCase cases[] {
        { "button, member function",
            [](Engine::SceneObject& object, Panel& panel, int& untargeted) -> std::function<size_t()> {
                auto* button = object.AddComponent<UI::Button>();
                // Holds a reference to the loop's local counter, so the widget must be gone before
                // that counter goes out of scope.
                button->onClick.AddListener([&untargeted] { ++untargeted; });
                button->onClick.AddListener(&panel, &Panel::OnClick);
                // Holds the raw widget pointer, so the returned function may be called only while
                // the widget exists.
                return [button] { return button->onClick.ListenerCount(); };
            },
            [](Engine::SceneObject& object) { UI::ExecuteEvents::Click(object); } },
        { "button, lambda with target",
            [](Engine::SceneObject& object, Panel& panel, int& untargeted) -> std::function<size_t()> {
                auto* button = object.AddComponent<UI::Button>();
                button->onClick.AddListener([&untargeted] { ++untargeted; });
                // The lambda itself holds a bare reference to the panel. Passing the panel as
                // target is what lets the event skip the call once the panel is destroyed.
                button->onClick.AddListener(&panel, [&panel] { panel.OnClick(); });
                return [button] { return button->onClick.ListenerCount(); };
            },
            [](Engine::SceneObject& object) { UI::ExecuteEvents::Click(object); } },
        { "toggle",
            [](Engine::SceneObject& object, Panel& panel, int& untargeted) -> std::function<size_t()> {
                auto* toggle = object.AddComponent<UI::Toggle>();
                toggle->onValueChanged.AddListener([&untargeted](bool) { ++untargeted; });
                toggle->onValueChanged.AddListener(&panel, &Panel::OnToggled);
                return [toggle] { return toggle->onValueChanged.ListenerCount(); };
            },
            [](Engine::SceneObject& object) {
                auto* toggle = object.GetComponent<UI::Toggle>();
                // Flips the state, so that every firing is a change whatever the toggle started
                // with.
                toggle->SetIsOn(!toggle->isOn());
            } },
        { "input field, by the panel's id",
            [](Engine::SceneObject& object, Panel& panel, int& untargeted) -> std::function<size_t()> {
                auto* field = object.AddComponent<UI::InputField>();
                field->onValueChanged.AddListener([&untargeted](std::string) { ++untargeted; });
                // Takes the id in place of the pointer as target; the listener has to be dropped
                // in the same way.
                field->onValueChanged.AddListener(panel.GetObjectId(), [&panel](std::string text) { panel.OnText(text); });
                return [field] { return field->onValueChanged.ListenerCount(); };
            },
            [](Engine::SceneObject& object) {
                auto* field = object.GetComponent<UI::InputField>();
                // Appends a letter, so the new text always differs from the old one.
                field->SetText(field->text() + "a");
            } },
    };
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    for (const WidgetCase& item : cases) {
        SCOPED_TRACE(item.what);
        Engine::SceneObject* widget = MakeRect("Widget", canvas, { 0, 0, 100, 100 })->GetSceneObject();
        widget->AddComponent<UI::Image>();
        Engine::SceneObject* screen = Engine::SceneObject::Create("Screen");
        auto* panel = screen->AddComponent<Panel>();
        // Fresh for each case, so the expected counts 1 and 2 hold for each widget on its own.
        int untargeted = 0;
        std::function<size_t()> listenerCount = item.wire(*widget, *panel, untargeted);

        item.fire(*widget);
        EXPECT_EQ(untargeted, 1);
        // The sum works for all widgets: buttons raise clicks, the toggle and the field raise
        // changes, and the other one stays 0.
        EXPECT_EQ(panel->clicks + panel->changes, 1);
        EXPECT_EQ(listenerCount(), 2u);

        // The panel is destroyed on the normal path, with a tick before the check. The count is
        // then already down to 1, before the event fires again.
        Engine::Destroy(screen);
        Tick();
        EXPECT_EQ(listenerCount(), 1u);
        item.fire(*widget); // the panel is gone: calling it would touch freed memory
        EXPECT_EQ(untargeted, 2);
        EXPECT_EQ(listenerCount(), 1u);
        // Removed at once, as its listener refers to the counter that ends with this pass of the
        // loop, and the next widget takes the same place on the canvas.
        Engine::DestroyImmediate(widget);
    }
}

TEST_F(UiTest, AListenerWhoseTargetAnEarlierListenerDestroysIsNotCalled)
{
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    Engine::SceneObject* widget = MakeRect("Button", canvas, { 0, 0, 100, 100 })->GetSceneObject();
    widget->AddComponent<UI::Image>();
    auto* button = widget->AddComponent<UI::Button>();
    auto* panel = Engine::SceneObject::Create("Screen")->AddComponent<Panel>();
    // Runs first and destroys the target of the next listener during the same firing. Checking the
    // targets once before the firing would not be enough; each has to be checked right before its
    // call.
    button->onClick.AddListener([panel] { Engine::DestroyImmediate(panel->GetSceneObject()); });
    button->onClick.AddListener(panel, &Panel::OnClick);
    // The click still counts as handled, although one of the two listeners was skipped.
    EXPECT_TRUE(UI::ExecuteEvents::Click(*button));
    // The listener without a target is left; the one that belonged to the panel has been dropped.
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
}

} // namespace
