// The ride's warning panel and its buttons: the picture of the last state, the confirm action of
// the last Show run once, the pulse of the confirm button and its end, the weak Instance, the
// close button's switch to the main menu and the scale animations of the button base.
#include "PanelFixture.h"

#include "core/scenes/SceneLoaderBase.h"
#include "platform/engine/Objects.h"
#include "platform/tween/Library.h"
#include "platform/ui/Button.h"
#include "shell/ui/WarningButtonConfirm.h"
#include "shell/ui/WarningPanel.h"
#include "shell/ui/WarningPanelButtonClose.h"
#include "shell/ui/WarningStateGraphic.h"
#include "tests/support/AllocationCounter.h"

#include <map>

namespace ShellUiTests {

namespace {

using Action = Game::Base::UI::UIPanelBase::Action;

// Drives the warning panel and the button base through their public calls and through clicks, and
// reads the result from the scene objects. MakeWarningPanel builds a panel whose pictures the
// tests look up by state; Show picks the picture, stores the confirm action and starts the
// button's pulse, and Press clicks the confirm button. The pulse and scale tests step the clock to
// chosen times and compare the button's scale. A second fixture further down tests the button base
// without a panel.
class RideWarningPanelTest : public PanelTest {
protected:
    // A panel with a picture for each given state and a confirm button.
    WarningPanel* MakeWarningPanel(std::initializer_list<GameStates> states)
    {
        // The holder comes back inactive; it is activated only at the end, once the pictures and
        // the confirm button are in place for the creation hook.
        WarningPanel* panel = MakePanel<WarningPanel>("RideWarning");
        Engine::Transform* moving = panel->PanelObj();
        for (GameStates state : states) {
            Engine::SceneObject* picture = Engine::SceneObject::CreateChild("State", moving, Engine::TransformKind::Rect);
            auto* graphic = picture->AddComponent<WarningStateGraphic>();
            graphic->_gameState = state;
            panel->_stateParams.push_back(graphic);
            _pictures[state] = picture;
        }
        Engine::SceneObject* confirm = Engine::SceneObject::CreateChild("Confirm", moving, Engine::TransformKind::Rect);
        // Added before the confirm component, whose Button member must refer to it when Press is
        // called.
        confirm->AddComponent<UI::Button>();
        panel->_buttonConfirm = confirm->AddComponent<WarningButtonConfirm>();
        panel->GetSceneObject()->SetActive(true);
        return panel;
    }
    // Goes through the click event and not straight to the handler, so the wiring between the two
    // is tested as well.
    static void Press(WarningPanel* panel) { panel->_buttonConfirm->Button->onClick.Invoke(); }
    // Reads the objects themselves, so a picture left on from an earlier Show would appear as an
    // extra entry.
    std::vector<GameStates> Shown() const
    {
        std::vector<GameStates> shown;
        for (const auto& [state, picture] : _pictures) {
            if (picture->ActiveSelf())
                shown.push_back(state);
        }
        return shown;
    }
    static Engine::Vector3 Scale(WarningPanel* panel) { return panel->_buttonConfirm->GetTransform()->localScale(); }

    std::map<GameStates, Engine::SceneObject*> _pictures;
};

TEST_F(RideWarningPanelTest, ShowsTheLastStatesPictureAndRunsTheLastConfirmActionOnce)
{
    WarningPanel* panel = MakeWarningPanel({ GameStates::FrontWheelChange, GameStates::PetrolStation, GameStates::HoodRepare });
    int first = 0, second = 0;
    panel->Show(GameStates::PetrolStation, Action([&] { ++first; }));
    EXPECT_EQ(Shown(), (std::vector<GameStates> { GameStates::PetrolStation }));
    // Shown again without a press in between: the second action must replace the first, whose
    // counter therefore stays at 0 to the end.
    panel->Show(GameStates::HoodRepare, Action([&] { ++second; }));
    EXPECT_EQ(Shown(), (std::vector<GameStates> { GameStates::HoodRepare }));
    RunFor(1.0f, kStep);

    Press(panel);
    EXPECT_FALSE(panel->IsShown()) << "a press slides the panel out";
    EXPECT_EQ(second, 1) << "the action runs at once, while the panel slides out";
    Press(panel);
    EXPECT_EQ(second, 1) << "a second press before the next Show only hides";
    EXPECT_EQ(first, 0);

    panel->Show(GameStates::FrontWheelChange, Action {});
    Press(panel);
    EXPECT_FALSE(panel->IsShown()) << "an empty action only hides";
    RunFor(1.0f, kStep);
    EXPECT_EQ(Position(*panel), kHidden);
}

TEST_F(RideWarningPanelTest, AStateWithoutAPictureShowsNone)
{
    WarningPanel* panel = MakeWarningPanel({ GameStates::FrontWheelChange, GameStates::PetrolStation });
    panel->Show(GameStates::PetrolStation, {});
    // No picture belongs to this state, so the one from the previous Show must be switched off
    // with nothing taking its place.
    panel->Show(GameStates::RareWheelChange, {});
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(RideWarningPanelTest, TheConfirmButtonPulsesWithoutEndUntilThePanelIsDisabled)
{
    WarningPanel* panel = MakeWarningPanel({ GameStates::HoodRepare });
    WarningButtonConfirm* button = panel->_buttonConfirm.Get();
    const Engine::Vector3 rest { 1.0f, 1.0f, 1.0f };
    // Read from the button, so the test follows whatever size is set there.
    const Engine::Vector3 big = button->_scaleVector;
    panel->Show(GameStates::HoodRepare, {});
    struct Check {
        float at; // seconds since the Show
        Engine::Vector3 scale;
    };
    // A pulse takes 0.8 s, up for 0.4 and back for 0.4. Two of them end at 1.6 s, and the rest
    // lasts until 3.6 s, where the cycle starts again. So the peaks at 4.0 and 7.6 s are 3.6 + 0.4
    // and 7.2 + 0.4, and 5.2 s is the end of the second cycle's pulses.
    const Check checks[] = {
        { 0.4f, big }, { 0.8f, rest }, { 1.2f, big }, { 1.6f, rest }, { 3.5f, rest }, // two pulses, then the rest
        { 4.0f, big }, { 5.2f, rest }, { 7.6f, big }, // and again, without end
    };
    float clock = 0.0f;
    for (const Check& check : checks) {
        RunFor(check.at - clock, 0.05f);
        clock = check.at;
        SCOPED_TRACE(check.at);
        // Compared with a tolerance, because adding up frames of 0.05 s does not hit the peak
        // exactly.
        EXPECT_TRUE(Engine::Vector3::Approximately(Scale(panel), check.scale, 1e-3f)) << Scale(panel).x;
    }

    // A new Show replaces the pulse, which never drifts from the rest scale.
    RunFor(0.2f, 0.05f); // mid-pulse
    // A copy of the handle, since Show puts a new sequence into the member and the old one could
    // not be asked about afterwards.
    const Tween::SequenceHandle earlier = button->sequence;
    panel->Show(GameStates::HoodRepare, {});
    EXPECT_FALSE(earlier.IsActive()) << "the earlier pulse is killed";
    EXPECT_TRUE(button->sequence.IsActive());
    // Checked before any frame has run: the scale has to be back at rest when the new pulse
    // begins, or the pulse would start from a half-grown button.
    EXPECT_EQ(Scale(panel), rest);
    RunFor(0.4f, 0.05f);
    EXPECT_TRUE(Engine::Vector3::Approximately(Scale(panel), big, 1e-3f));
    RunFor(1.6f, 0.05f);
    EXPECT_TRUE(Engine::Vector3::Approximately(Scale(panel), rest, 1e-3f));

    // Disabling the panel ends the pulse.
    RunFor(2.2f, 0.05f);
    // 4.2 s after the last Show, which is 0.6 s into the second cycle and so in the middle of a
    // pulse; the scale has to be put back and not just left where it was.
    panel->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(button->sequence.IsActive());
    EXPECT_EQ(Scale(panel), rest);
    // Counts the tweens of the whole library, so a slide of the panel left running would be found
    // too.
    EXPECT_EQ(Tween::Library::TotalActive(), 0);
}

TEST_F(RideWarningPanelTest, InstanceIsTheLastPanelAndReadsNullOnceItIsGone)
{
    WarningPanel* first = MakeWarningPanel({});
    EXPECT_EQ(WarningPanel::Instance(), first);
    WarningPanel* second = MakeWarningPanel({});
    EXPECT_EQ(WarningPanel::Instance(), second);
    Engine::Destroy(second->GetSceneObject());
    // Lets the destruction take effect before Instance is read, which must then be null and not
    // fall back to the first panel.
    Tick();
    EXPECT_EQ(WarningPanel::Instance(), nullptr);
}

TEST_F(RideWarningPanelTest, ASteadyFrameOfTheShownPanelAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    WarningPanel* panel = MakeWarningPanel({ GameStates::PetrolStation });
    panel->Show(GameStates::PetrolStation, Action([] {}));
    // Lets the panel slide in and the first pulses run, so that allocations made while starting up
    // are not counted.
    RunFor(1.5f);
    TestSupport::AllocationCounter::Start();
    // Runs from 1.5 to 5.5 s after the Show and so passes the restart of the cycle at 3.6 s.
    RunFor(4.0f); // the pulse goes on through a whole cycle
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

class UIButtonBaseTest : public EngineTest {
protected:
    // The plain button is added first, because the component under test works on the one beside
    // it.
    template <class T>
    static T* MakeButton()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Button", Engine::TransformKind::Rect);
        object->AddComponent<UI::Button>();
        return object->AddComponent<T>();
    }
};

// Writes its own override into the same list that the event handler uses, so the test can see
// which of the two came first.
class CountingButton final : public Game::Base::UI::UIButtonBase {
public:
    std::vector<std::string> calls;

protected:
    void ButtonPressed() override { calls.push_back("ButtonPressed"); }
};

TEST_F(UIButtonBaseTest, AClickCallsButtonPressedAndThenTheEvent)
{
    auto* button = MakeButton<CountingButton>();
    button->OnButtonPressed += [button](Game::Base::UI::UIButtonBase* pressed) {
        button->calls.push_back(pressed == button ? "OnButtonPressed(this)" : "OnButtonPressed(other)");
    };
    button->Button->onClick.Invoke();
    EXPECT_EQ(button->calls, (std::vector<std::string> { "ButtonPressed", "OnButtonPressed(this)" }));
}

TEST_F(UIButtonBaseTest, ANewScaleAnimationReplacesTheRunningOne)
{
    auto* button = MakeButton<CountingButton>();
    Engine::Transform* transform = button->GetTransform();
    // With false the scale is animated, with true it is set at once; both forms are used below.
    button->AnimateHide(false);
    RunFor(0.25f, 0.125f);
    EXPECT_NEAR(transform->localScale().x, 0.5f, 1e-5f) << "linear to 0 over 0.5 s";
    button->AnimateAppear(true);
    EXPECT_EQ(transform->localScale(), (Engine::Vector3 { 1.0f, 1.0f, 1.0f }));
    // The hide had 0.25 s left, so within this time it would have pulled the scale down to 0 if it
    // were still running.
    RunFor(0.5f, 0.125f);
    EXPECT_EQ(transform->localScale(), (Engine::Vector3 { 1.0f, 1.0f, 1.0f })) << "the hide no longer pulls";

    // Set to 0 without animation, to give the appearing button a known start.
    button->AnimateHide(true);
    button->AnimateAppear(false);
    RunFor(0.25f, 0.125f);
    EXPECT_GT(transform->localScale().x, 1.0f) << "OutElastic overshoots";
    RunFor(0.25f, 0.125f);
    EXPECT_EQ(transform->localScale(), (Engine::Vector3 { 1.0f, 1.0f, 1.0f }));
}

TEST_F(UIButtonBaseTest, TheCloseButtonLeavesForTheMainMenu)
{
    auto* button = MakeButton<WarningPanelButtonClose>();
    button->Button->onClick.Invoke();
    // No frame is run after the click, so the request to the loader is checked here and not the
    // loaded scene.
    EXPECT_TRUE(QEV::SceneManagement::SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(QEV::SceneManagement::SceneLoaderBase::GetTargetSceneName(), "MainMenu");
}

} // namespace

} // namespace ShellUiTests
