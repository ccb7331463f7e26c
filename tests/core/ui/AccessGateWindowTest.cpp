// The access gate: the code, destroy on success, cancel.
#include "core/ui/AccessGateWindow.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using QEV::Utility::AccessGateWindow;

// Drives the access gate window the way a player does: it types a code into the field, clicks
// Enter or Cancel and looks at what is left of the canvas. The right code asks for the canvas to
// be destroyed, if the gate was created that way, and then calls OnSuccess with the return scene.
// Cancel closes the window or loads the return scene if one was given. Destruction and scene loads
// show their result after a Tick, so the tests advance a frame before they check handles or the
// active scene.
class AccessGateWindowTest : public EngineTest {
protected:
    // The gate's button with that label.
    static UI::Button* ButtonOf(const AccessGateWindow& gate, const std::string& label)
    {
        for (UI::Button* button : gate.baseObject->GetComponentsInChildren<UI::Button>()) {
            auto* text = button->GetComponentInChildren<UI::Text>();
            if (text && text->text() == label)
                return button;
        }
        return nullptr;
    }

    static void Type(AccessGateWindow& gate, const std::string& typed)
    {
        // The field is clicked before the text goes in, as a player would do.
        UI::ExecuteEvents::Click(*gate.passwordInput.Get());
        gate.passwordInput->TypeText(typed);
    }

    static bool IsListed(const UI::Canvas* canvas)
    {
        // The pointer is just compared with the list, never followed.
        auto canvases = Engine::FindObjectsOfType<UI::Canvas>();
        return std::find(canvases.begin(), canvases.end(), canvas) != canvases.end();
    }
};

TEST_F(AccessGateWindowTest, TheRightCodeRemovesTheCanvasBeforeOnSuccessRuns)
{
    // The results are shared pointers captured by value, so they stay valid for as long as the
    // handler is held.
    auto calls = std::make_shared<std::vector<std::string>>();
    auto canvasListedInCallback = std::make_shared<bool>(true);
    auto gate = AccessGateWindow::Create("7385", nullptr, "Menu", true);
    // A handle turns false once its object is destroyed, so it can still be tested after the
    // window is gone.
    Engine::Handle<Engine::SceneObject> canvas = gate->canvasObject();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->name(), "SimpleCanvas");
    Engine::Handle<UI::Canvas> canvasComponent = canvas->GetComponent<UI::Canvas>();
    // The handler is added after Create because it needs the canvas component, which does not
    // exist before that.
    gate->OnSuccess += [calls, canvasListedInCallback, canvasComponent](std::string scene) {
        calls->push_back(scene);
        *canvasListedInCallback = canvasComponent && !canvasComponent->IsDestroyRequested() && IsListed(canvasComponent.Get());
    };

    // The letter is dropped on entry, so "73a85" leaves "7385", which matches the code.
    Type(*gate, "73a85");
    EXPECT_EQ(gate->passwordInput->text(), "7385") << "the PIN field takes digits only";
    UI::ExecuteEvents::Click(*ButtonOf(*gate, "Enter"));
    EXPECT_EQ(*calls, (std::vector<std::string> { "Menu" })) << "OnSuccess gets the return scene";
    EXPECT_FALSE(*canvasListedInCallback) << "the canvas was already on its way out";
    // The canvas is marked for destruction during the click and goes away with this frame.
    Tick();
    EXPECT_FALSE(canvas);
}

TEST_F(AccessGateWindowTest, AWrongCodeChangesNothing)
{
    auto calls = std::make_shared<int>(0);
    auto gate = AccessGateWindow::Create("7385", [calls](std::string) { ++*calls; }, "", true);
    Engine::Handle<Engine::SceneObject> canvas = gate->canvasObject();

    // One digit short, one digit too many and the right length with wrong digits: a test for a
    // matching prefix would let the second one through.
    for (const char* wrong : { "738", "73850", "0000" }) {
        // A refused code stays in the field, so without this the next one would be typed after it.
        gate->passwordInput->SetText("");
        Type(*gate, wrong);
        UI::ExecuteEvents::Click(*ButtonOf(*gate, "Enter"));
        Tick();
        EXPECT_EQ(*calls, 0) << wrong;
        EXPECT_TRUE(canvas) << wrong;
        EXPECT_EQ(gate->passwordInput->text(), wrong) << "the field keeps its text";
    }
    EXPECT_EQ(log.Lines().size(), 0u) << "no message";
}

TEST_F(AccessGateWindowTest, TheRightCodeWithoutDestroyOrWithoutAHandler)
{
    auto calls = std::make_shared<int>(0);
    // The last argument is false, so the right code calls the handler but leaves the window open.
    auto kept = AccessGateWindow::Create("12", [calls](std::string) { ++*calls; }, "", false);
    Type(*kept, "12");
    kept->CheckValidPassword();
    Tick();
    EXPECT_EQ(*calls, 1);
    EXPECT_NE(kept->canvasObject(), nullptr) << "the window stays";

    auto unheard = AccessGateWindow::Create("12", nullptr, "", true);
    Type(*unheard, "12");
    unheard->CheckValidPassword();
    Tick();
    // With no handler even the right code does not destroy the canvas, although the gate was
    // created with destruction on.
    EXPECT_NE(unheard->canvasObject(), nullptr) << "without OnSuccess nothing happens";
}

TEST_F(AccessGateWindowTest, CancelClosesTheWindowOrLoadsTheReturnScene)
{
    // The scene has to be registered before Cancel can load it by name; its builder adds nothing.
    Engine::SceneManager::RegisterScene("Menu", [](Engine::Scene&) { });
    Engine::Scene* start = Engine::SceneManager::GetActiveScene();

    // An empty return scene makes Cancel destroy the canvas and leave the active scene as it is.
    auto closing = AccessGateWindow::Create("1", [](std::string) { }, "", true);
    Engine::Handle<Engine::SceneObject> canvas = closing->canvasObject();
    UI::ExecuteEvents::Click(*ButtonOf(*closing, "Cancel"));
    Tick();
    EXPECT_FALSE(canvas);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), start) << "no scene load";

    // With a return scene Cancel loads it, and the canvas goes with the scene it was in.
    auto leaving = AccessGateWindow::Create("1", [](std::string) { }, "Menu", true);
    UI::ExecuteEvents::Click(*ButtonOf(*leaving, "Cancel"));
    Tick();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(leaving->canvasObject(), nullptr) << "the gate went with its scene";
}

} // namespace
