// The two scene components that switch scenes: a button (a click, with a safe target that wins
// over the listed one) and the back key while the component is enabled.
#include "core/analytics/AnalyticsManager.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "shell/scenes/GoToSceneButton.h"
#include "shell/scenes/SwitchBackToScene.h"
#include "tests/core/scenes/SceneSwitchFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace SceneTest;
using QEV::Scenes;

// Clicks buttons and presses keys on objects built by hand and reads which scene switch they
// start. The target is taken from the loader's transition handler while the switch is still under
// way, and IsLoadingLevel tells when none has started. A switch left running would blur the next
// check, so the tests stop it or wait for its end before they trigger another.
class SceneComponentsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (const char* name : { "InitScene", "MainMenu", "Map", "Runner", "Garage2" })
            Engine::SceneManager::RegisterScene(name, &BuildEmpty);
        RegisterTestTemplates();
        NextFrameCall::EnsureAgent();
        ASSERT_TRUE(Engine::LoadFirstScene("Runner"));
    }
    // Without a transition it returns "(none)", so a switch that never started fails the
    // comparison with a readable text instead of a null access.
    static std::string TargetOfTheSwitch()
    {
        auto transition = SceneLoaderBase::GetTransitionHandler();
        return transition ? transition->target_scene : std::string("(none)");
    }
    static Engine::SceneObject* MakeObject(const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->EnsureRectTransform();
        object->AddComponent<UI::Image>();
        return object;
    }
};

TEST_F(SceneComponentsTest, AGoToSceneButtonSwitchesToItsSafeTargetElseItsTarget)
{
    struct Case {
        const char* safeTarget;
        Scenes target;
        bool resetGameMode;
        const char* expected;
        int gameMode;
    };
    // In the first row the safe target wins over Map and the game mode stays at 7. In the second
    // an empty safe target falls back to Map, and the reset turns 7 into 0.
    const Case cases[] {
        { "Garage2", Scenes::Map, false, "Garage2", 7 },
        { "", Scenes::Map, true, "Map", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The loop does not wait for a switch to finish, so the one from the previous row is ended
        // here. Otherwise its target could be read in place of the new one.
        TransitionHandler::Stop();
        // Any value other than 0 would do; it makes a reset visible.
        AnalyticsManager::game_mode = 7;
        Engine::SceneObject* object = MakeObject("Go");
        auto* button = object->AddComponent<QEV::SceneManagement::GoToSceneButton>();
        button->safeTarget = c.safeTarget;
        button->target = c.target;
        button->resetGameMode = c.resetGameMode;
        // The click is sent straight to the object, so no pointer position or raycast takes part.
        UI::ExecuteEvents::Click(*object);
        EXPECT_EQ(TargetOfTheSwitch(), c.expected);
        EXPECT_EQ(AnalyticsManager::game_mode, c.gameMode);
        Engine::DestroyImmediate(object);
    }
}

TEST_F(SceneComponentsTest, AGoToSceneButtonWhoseSelectableIsNotInteractableDoesNothing)
{
    Engine::SceneObject* object = MakeObject("Go");
    // The selectable sits on the same object as the scene button. The click still reaches the
    // object and a target is set, so it is the selectable's state that keeps the switch from
    // starting.
    object->AddComponent<UI::Button>()->SetInteractable(false);
    object->AddComponent<QEV::SceneManagement::GoToSceneButton>()->target = Scenes::Map;
    UI::ExecuteEvents::Click(*object);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(SceneComponentsTest, SwitchBackToSceneReactsToTheBackKeyOnlyWhileEnabled)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Back");
    auto* back = object->AddComponent<QEV::SceneManagement::SwitchBackToScene>();
    back->target_scene = Scenes::MainMenu;

    back->SetEnabled(false);
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    // Two frames pass, so a switch that began one frame after the key would be noticed too.
    Tick(); Tick();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());

    // The Escape pressed while the component was disabled must not be kept: no switch may start in
    // the frames after it is enabled again.
    back->SetEnabled(true);
    Engine::Input::QueueKey(Engine::KeyCode::Space);
    Tick(); Tick();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << "only the back key counts";
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    // One frame is enough from the key to a transition whose target can be read.
    Tick();
    EXPECT_EQ(TargetOfTheSwitch(), "MainMenu");

    // A scene name wins over the listed scene.
    ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5.0f));
    Engine::SceneObject* other = Engine::SceneObject::Create("Back2");
    auto* named = other->AddComponent<QEV::SceneManagement::SwitchBackToScene>();
    named->sceneName = "Garage2";
    named->target_scene = Scenes::Map;
    // Action is called directly, so this check of the target needs neither a key nor a frame.
    named->Action();
    EXPECT_EQ(TargetOfTheSwitch(), "Garage2");
}

} // namespace
