// The code-built UI kit: canvases, the event system, toggles, buttons in rows.
#include "core/services/ServiceContainer.h"
#include "core/ui/CanvasConstructor.h"
#include "core/ui/ChangeToggle.h"
#include "platform/engine/Input.h"
#include "platform/engine/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using QEV::CanvasConstructor;
using ChangeToggle = QEV::CanvasConstructor::ChangeToggle;

// Checks the UI kit that builds canvases, toggles, rows and buttons from code, both by the objects
// it makes and by how they answer clicks. A toggle is judged by its flag image, whose colour and
// anchors must match one of the two looks below and swap on each click. Other tests check that
// several canvases share one event system and that a window root fills the service canvas. The
// last one sends real pointer input through the laid-out positions, so it has to tick before it
// reads any rectangle.
struct FlagLook {
    UI::Color32 color;
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
};
// The anchors put the flag over the left half when on, x from 0 to 0.5, and over the right half
// when off, x from 0.5 to 1.
const FlagLook FlagOn { { 150, 220, 160, 255 }, { 0.0f, 0.0f }, { 0.5f, 1.0f } };
const FlagLook FlagOff { { 215, 160, 160, 255 }, { 0.5f, 0.0f }, { 1.0f, 1.0f } };

// The assertion on the null pointer leaves just this function, not the calling test, so the text
// in "when" is what tells a reader which state failed.
void ExpectFlag(const UI::Toggle& toggle, const FlagLook& look, const char* when)
{
    auto* flag = dynamic_cast<UI::Image*>(toggle.targetGraphic());
    ASSERT_NE(flag, nullptr) << when;
    EXPECT_EQ(flag->GetSceneObject()->name(), "Flag") << when;
    EXPECT_EQ(flag->color().ToColor32(), look.color) << when;
    const Engine::RectTransform* rect = flag->GetSceneObject()->GetRectTransform();
    EXPECT_EQ(rect->anchorMin(), look.anchorMin) << when;
    EXPECT_EQ(rect->anchorMax(), look.anchorMax) << when;
}

// One call of a toggle's handler, kept so that the sender and the value can both be compared.
struct Heard {
    ChangeToggle* toggle { nullptr };
    bool isOn { false };
};

class CanvasConstructorTest : public EngineTest { };

TEST_F(CanvasConstructorTest, AToggleDrawsItsInitialStateUnheardAndReportsEachChange)
{
    // Both starting states are tried, since a toggle that is always drawn as on would pass with
    // just one.
    for (bool initial : { true, false }) {
        Engine::RectTransform* canvas = CanvasConstructor::CreateCanvas("Canvas", UI::RenderMode::ScreenSpaceOverlay, 0);
        auto heard = std::make_shared<std::vector<Heard>>();
        UI::Toggle* toggle = CanvasConstructor::AddToggle(canvas, "X", initial,
            [heard](ChangeToggle* change, bool isOn) { heard->push_back({ change, isOn }); });

        EXPECT_EQ(toggle->isOn(), initial);
        // The handler must stay silent while the toggle is built; otherwise opening a menu would
        // run the action behind it.
        EXPECT_TRUE(heard->empty()) << "the initial state is not reported";
        ExpectFlag(*toggle, initial ? FlagOn : FlagOff, initial ? "built on" : "built off");

        UI::ExecuteEvents::Click(*toggle);
        ASSERT_EQ(heard->size(), 1u);
        // The handler gets the ChangeToggle that sits on the same object as the toggle.
        EXPECT_EQ((*heard)[0].toggle, toggle->GetComponent<ChangeToggle>());
        EXPECT_EQ((*heard)[0].isOn, !initial);
        ExpectFlag(*toggle, initial ? FlagOff : FlagOn, initial ? "tapped off" : "tapped on");
        // The canvas is removed at once so that the second pass starts without the first one's
        // toggle.
        Engine::DestroyImmediate(canvas->GetSceneObject());
    }
}

TEST_F(CanvasConstructorTest, ASecondCanvasMakesNoSecondEventSystem)
{
    // A typed pointer picks the overload that returns the Canvas; a number as the last argument
    // picks the one that returns a RectTransform.
    Engine::RectTransform* first = nullptr;
    UI::Canvas* canvas = CanvasConstructor::CreateCanvas("First", UI::RenderMode::ScreenSpaceCamera, first);
    EXPECT_EQ(canvas->renderMode(), UI::RenderMode::ScreenSpaceCamera);
    CanvasConstructor::CreateCanvas("Second", UI::RenderMode::ScreenSpaceOverlay, 3);

    // Two canvases of different render modes were made, yet there must be a single event system.
    auto systems = Engine::FindObjectsOfType<UI::EventSystem>();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->GetSceneObject()->name(), "EventSystem");
    auto* module = systems[0]->GetComponent<UI::StandaloneInputModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->forceModuleActive());
}

TEST_F(CanvasConstructorTest, AWindowRootStretchesOverTheServiceCanvas)
{
    CanvasConstructor window("Window");
    Engine::RectTransform* root = window.baseTran.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), QEV::ServiceContainer::canvas());
    EXPECT_EQ(window.baseObject->name(), "Window");
    // Layout needs a frame before the screen rectangle can be read.
    Tick();
    Engine::Rect screen = root->ScreenRect();
    EXPECT_NEAR(screen.width, 1920.0f, 1e-2f);
    EXPECT_NEAR(screen.height, 1080.0f, 1e-2f);
}

TEST_F(CanvasConstructorTest, ButtonsInARowOfTheSimpleCanvasAreTappedAtTheirPlaces)
{
    Engine::RectTransform* canvas = CanvasConstructor::CreateSimpleCanvas();
    Engine::RectTransform* row = CanvasConstructor::AddHorizontal(canvas, 100.0f, 0.0f);
    auto tapped = std::make_shared<std::vector<int>>();
    UI::Button* left = CanvasConstructor::AddButton(row, "Left", [tapped] { tapped->push_back(1); });
    UI::Button* right = CanvasConstructor::AddButton(row, "Right", [tapped] { tapped->push_back(2); });
    Tick();

    // The right button is tapped first. The expected order 2, 1 then shows that each tap reached
    // the button under the pointer, and not simply the first one made.
    for (UI::Button* button : { right, left }) {
        Engine::Vector2 centre = button->GetSceneObject()->GetRectTransform()->ScreenRect().center();
        Engine::Input::QueuePointerDown(centre.x, centre.y);
        Engine::Input::QueuePointerUp(centre.x, centre.y);
        // Two frames give the queued press and release time to be handled before the next button
        // is tapped.
        Tick();
        Tick();
    }
    EXPECT_EQ(*tapped, (std::vector<int> { 2, 1 }));
    // The left button must end before the right one starts, so the two cannot overlap.
    EXPECT_LT(left->GetSceneObject()->GetRectTransform()->ScreenRect().xMax(),
        right->GetSceneObject()->GetRectTransform()->ScreenRect().xMin());
}

} // namespace
