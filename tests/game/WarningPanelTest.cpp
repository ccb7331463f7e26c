// The warning panel with the game's template: chained setters, closing in real time, the canned
// dialogues, stacking under the screen fade, the empty panel, covered dialogue panels and the quit
// question on the back key.
#include "core/localization/Language.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/ServiceContainer.h"
#include "core/services/ServiceFade.h"
#include "core/ui/DialoguePanel.h"
#include "core/ui/OrderedViewsManager.h"
#include "core/ui/QuitMenu.h"
#include "core/ui/WarningPanel.h"
#include "game/resources/ServiceTemplates.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using QEV::WarningPanel;

// These tests drive the warning panel through its static Show calls and chained setters, then read
// its texts, buttons, picture and animator triggers directly. Taps, button presses and queued keys
// stand in for the player, and RunFor or Tick moves the engine on so that closing, blinking and
// key handling can happen. A panel stops counting as shown as soon as it is told to hide, while
// its object lives on until the closing ends, so the tests check the two states separately. The
// later tests cover its place among sibling views, the dialogue panels beneath it and the quit
// question.
class WarningPanelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Game::RegisterServiceTemplates();
    }
    // Taking the triggers also empties the record, so a test can call this once to drop the
    // opening "Show" and later see only what was set since.
    static std::vector<std::string> Triggers(WarningPanel* panel) { return panel->animator->TakeTriggers(); }
    static void TapBackground(WarningPanel* panel)
    {
        UI::PointerEventData data;
        // The raycast target is the panel's own object rather than a button inside it, which makes
        // the click a tap on the background.
        data.pointerCurrentRaycast = panel->GetSceneObject();
        panel->OnPointerClick(data);
    }
    // The handle answers null once the panel is destroyed, where a raw pointer would be left
    // dangling.
    static bool Alive(const Engine::Handle<WarningPanel>& panel) { return panel.Get() != nullptr; }
};

TEST_F(WarningPanelTest, ChainedSettersShowOnlyThePartsTheyFill)
{
    bool toggled = false;
    WarningPanel* panel = WarningPanel::Show("Hello")
                              ->SetTitle("Title")
                              ->SetToggle("Remember", [&](bool) { toggled = true; }, true)
                              ->OnAccept({}, true);
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_EQ(WarningPanel::Instance(), panel);
    EXPECT_EQ(panel->warning_text->text(), "Hello");
    EXPECT_EQ(panel->tigle_text->text(), "Title");
    // An empty action is enough to switch the accept button on. Nothing filled the cancel button
    // or the picture, so both stay off.
    EXPECT_TRUE(panel->accept_button->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(panel->cancel_button->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(panel->image->GetSceneObject()->ActiveSelf());
    // Starts as the opposite of the default given to SetToggle, so the true below can come only
    // from the panel.
    bool value = false;
    EXPECT_TRUE(panel->TryGetToggleValue(value));
    EXPECT_TRUE(value);
    EXPECT_FALSE(toggled) << "the default is set without a handler hearing it";
    EXPECT_EQ(Triggers(panel), (std::vector<std::string> { "Show" }));
}

TEST_F(WarningPanelTest, ClosingPlaysHideOnceAndDestroysHalfARealSecondLaterAlsoAtTimeScaleZero)
{
    // With the scale at zero, scaled time stands still, so the closing can finish only if it
    // counts real time. The scale stays at zero for the timed panel too.
    Engine::Time::SetTimeScale(0.0f);
    WarningPanel* panel = WarningPanel::Show("Bye");
    Engine::Handle<WarningPanel> handle = panel;
    Triggers(panel);
    panel->HideMessage();
    // The second call must not set another "Hide" trigger.
    panel->HideMessage();
    EXPECT_EQ(Triggers(panel), (std::vector<std::string> { "Hide" }));
    EXPECT_FALSE(WarningPanel::IsShown());
    // The panel is still there 0.4 s after hiding and gone at 0.55 s, which brackets the half
    // second.
    RunFor(0.4f);
    EXPECT_TRUE(Alive(handle));
    RunFor(0.15f);
    EXPECT_FALSE(Alive(handle));

    // The delay comes before the usual closing: shown at 2.9 s, hidden by 3.1 s, and destroyed by
    // 3.7 s, after 3 s of delay and half a second of closing.
    Engine::Handle<WarningPanel> timed = WarningPanel::Show("Timed")->HideMessage(3.0f);
    RunFor(2.9f);
    EXPECT_TRUE(WarningPanel::IsShown());
    RunFor(0.2f);
    EXPECT_FALSE(WarningPanel::IsShown());
    RunFor(0.6f);
    EXPECT_FALSE(Alive(timed));
}

TEST_F(WarningPanelTest, BackgroundTapsCloseOncePerTapAndALaterCallTakesTheClosingOut)
{
    // Asking twice for closing on a tap keeps a single entry in the list.
    WarningPanel* panel = WarningPanel::Show("Tap")->OnFadeClick({}, true)->OnFadeClick({}, true);
    EXPECT_EQ(panel->click_on_fade.size(), 1u);
    int taps = 0;
    panel->OnFadeClick(WarningPanel::Action([&] { ++taps; }), false);
    TapBackground(panel);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(WarningPanel::IsShown()) << "the closing was taken out";
    panel->OnFadeClick({}, true);
    TapBackground(panel);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, CannedDialoguesByLanguageAndPlatform)
{
    WarningPanel* wait = WarningPanel::ShowPleaseWait(true, true);
    EXPECT_EQ(wait->warning_text->text(), "Please wait");
    EXPECT_TRUE(wait->process_indicator->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(), wait) << "a shown panel is answered unchanged";
    EXPECT_EQ(wait->warning_text->text(), "Please wait");
    TapBackground(wait);
    EXPECT_FALSE(WarningPanel::IsShown());

    WarningPanel* later = WarningPanel::ShowWarningTryLater();
    EXPECT_EQ(later->warning_text->text(), "Oh, something broken. Please try again later.");
    // The panel stops being shown at once, so the next canned dialogue gets a panel of its own
    // without waiting for this one to be destroyed.
    later->HideMessage();

    WarningPanel* offline = WarningPanel::ShowNoConnection();
    EXPECT_EQ(offline->image_sprite, "Nointernet");
    float before = offline->image->alpha();
    RunFor(0.5f);
    EXPECT_NE(offline->image->alpha(), before) << "the picture blinks";
    offline->HideMessage();

    for (auto platform : { Engine::RuntimePlatform::Android, Engine::RuntimePlatform::Desktop }) {
        Engine::Application::SetPlatform(platform);
        WarningPanel* update = WarningPanel::ShowUpdateApplication();
        EXPECT_EQ(update->warning_text->text(), "Please update!");
        EXPECT_EQ(update->tigle_text->text(), "Update is available!");
        update->accept_button->onClick.Invoke();
        bool android = platform == Engine::RuntimePlatform::Android;
        // Accepting leaves the panel up on Android and closes it on the desktop.
        EXPECT_EQ(WarningPanel::IsShown(), android);
        EXPECT_EQ(Engine::Application::OpenedURLs().size(), 1u);
        // The Android pass still has its panel up, so it is closed before the next pass asks for
        // one.
        WarningPanel::Hide();
    }
}

TEST_F(WarningPanelTest, APanelShownOverAnotherIsDrawnAboveItAndBelowTheScreenFade)
{
    WarningPanel* first = WarningPanel::Show("first", false, false);
    WarningPanel* second = WarningPanel::Show("second", false, false);
    ASSERT_NE(QEV::ServiceFade::Instance(), nullptr) << "the fade is made first";
    int fade = QEV::ServiceFade::Instance()->GetTransform()->GetSiblingIndex();
    int low = first->GetTransform()->GetSiblingIndex();
    int high = second->GetTransform()->GetSiblingIndex();
    EXPECT_LT(low, high);
    EXPECT_LT(high, fade);
    // A higher sibling index is drawn later, so on top. If the panels were at 0 and 1 and the fade
    // at 2, a new panel put below the fade would take 2 and fail the comparison, while one above
    // it would get 3.
    WarningPanel* above = WarningPanel::Show("above", true, true);
    EXPECT_GT(above->GetTransform()->GetSiblingIndex(), fade);
}

TEST_F(WarningPanelTest, AnOrderedPanelOverAnotherHidesItAndItsCloseShowsTheFirstAgain)
{
    WarningPanel* first = WarningPanel::Show("first");
    // Drops the first "Show", so the one expected at the end must come from the panel being shown
    // again.
    Triggers(first);
    WarningPanel* second = WarningPanel::Show("second");
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    second->HideMessage();
    RunFor(0.6f);
    EXPECT_TRUE(first->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(WarningPanel::Instance(), first);
    EXPECT_EQ(Triggers(first), (std::vector<std::string> { "Show" }));
}

TEST_F(WarningPanelTest, WithoutTheTemplateThePanelIsAComponentThatCanBeDestroyed)
{
    Engine::Resources::UnregisterTemplate(WarningPanel::prefab_path);
    WarningPanel* empty = WarningPanel::Show("nothing")->SetTitle("t")->OnAccept({}, true);
    EXPECT_TRUE(log.Contains(": Prefab not found to path WarningPanel"));
    EXPECT_TRUE(empty->is_empty_prefab);
    bool value = true;
    EXPECT_FALSE(empty->TryGetToggleValue(value));
    Engine::Handle<WarningPanel> handle = empty;
    empty->HideMessage();
    // One tick is enough here: without the template there is no half second of closing to wait
    // for.
    Tick();
    EXPECT_FALSE(Alive(handle));
    EXPECT_FALSE(WarningPanel::IsShown());
    // Only the panel component may go; the service container's object has to outlive it.
    EXPECT_NE(QEV::ServiceContainer::gameObject(), nullptr);
    EXPECT_FALSE(log.Contains("It is impossible to destroy a service container!"));
}

TEST_F(WarningPanelTest, ACoveredDialoguePanelClosesHidesOrIsUnaffected)
{
    struct Case {
        bool links;
        bool disableOnOverlap;
        bool shownWhileCovered;
        bool shownAfter;
    };
    // With external links the dialogue is hidden while covered, and disableOnOverlap decides
    // whether it stays closed (first row) or returns (second row). Without links it stays visible
    // throughout, even with disableOnOverlap set (third row).
    const Case cases[] = {
        { true, true, false, false },
        { true, false, false, true },
        { false, true, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.links) + std::to_string(c.disableOnOverlap));
        // Each case starts from a fresh engine, so the templates are registered again before a
        // panel is shown.
        Engine::Reset();
        Game::RegisterServiceTemplates();
        Engine::SceneObject* root = Engine::SceneObject::Create("Dialogue", Engine::TransformKind::Rect);
        // The root stays inactive until the dialogue's fields are filled in, so activation finds
        // them already set.
        root->SetActive(false);
        Engine::SceneObject* rect = Engine::SceneObject::CreateChild("Panel", root->GetTransform(), Engine::TransformKind::Rect);
        auto* dialogue = root->AddComponent<QEV::Linker::DialoguePanel>();
        dialogue->pannel = rect->GetRectTransform();
        dialogue->contains_external_links = c.links;
        dialogue->disable_on_overlap_view = c.disableOnOverlap;
        root->SetActive(true);
        Tick();
        dialogue->ShowPannel(true, false);
        WarningPanel* cover = WarningPanel::Show("cover");
        RunFor(0.3f);
        EXPECT_EQ(rect->ActiveSelf(), c.shownWhileCovered);
        cover->HideMessage();
        RunFor(0.6f);
        EXPECT_EQ(rect->ActiveSelf(), c.shownAfter);
    }
}

TEST_F(WarningPanelTest, TheBackKeyAsksTheQuitQuestionAndAgainClosesIt)
{
    Engine::SceneObject::Create("Quit")->AddComponent<QEV::Linker::QuitMenu>();
    // A queued key takes effect in the following Tick, so each press is paired with one.
    Engine::Input::QueueKey(Engine::KeyCode::Back);
    Tick();
    ASSERT_TRUE(WarningPanel::IsShown());
    WarningPanel* question = WarningPanel::Instance();
    EXPECT_EQ(question->warning_text->text(), "Do you want to quit ?");
    Engine::Input::QueueKey(Engine::KeyCode::Back);
    Tick();
    EXPECT_FALSE(WarningPanel::IsShown());

    // Escape asks the same question as Back, and this time it is accepted to reach the quit
    // request.
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    Tick();
    ASSERT_TRUE(WarningPanel::IsShown());
    WarningPanel::Instance()->accept_button->onClick.Invoke();
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

} // namespace
