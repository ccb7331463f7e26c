// Pointer events through the event system: hit tests, press and release, draw order.
#include "platform/engine/Objects.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;
using Engine::Vector2;

// Destroys its own object at once when pressed.
class DestroyOnPointerDown : public Engine::Component, public UI::IPointerDownHandler {
public:
    // Runs while the event system is still delivering the press, so its caller returns from this
    // call with both the handler and the object gone.
    void OnPointerDown(UI::PointerEventData&) override { Engine::DestroyImmediate(GetSceneObject()); }
};

TEST_F(UiTest, PointerDownThenUpOverAButtonClicksItOnTheReleaseFrame)
{
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto clicks = std::make_shared<int>(0);
    UI::Button* button = MakeButton("Button", canvas, { 100, 200, 160, 40 }, clicks);
    // A label over the whole button takes the hit; the click goes up to the button.
    MakeRect("Label", button->GetTransform(), { 0, 0, 160, 40 })->GetSceneObject()->AddComponent<UI::Text>();

    // Both events are queued before the first tick, yet that tick delivers the press alone and the
    // release waits for the second. A quick tap within one frame therefore still shows a pressed
    // state for one frame.
    Engine::Input::QueuePointerDown(150, 220);
    Engine::Input::QueuePointerUp(150, 220);
    Tick();
    EXPECT_EQ(*clicks, 0) << "the press alone is no click";
    EXPECT_TRUE(button->isPointerDown());
    Tick();
    EXPECT_EQ(*clicks, 1);
    EXPECT_FALSE(button->isPointerDown());
}

TEST_F(UiTest, AClickNeedsThePressAndTheReleaseOnTheButton)
{
    struct Case {
        const char* what;
        Vector2 down;
        Vector2 up;
        int clicks;
    };
    // The button spans x 100 to 260 and y 200 to 240. So (250, 235) is inside, x 261 is one unit
    // past the right edge, and y 300 lies beyond the top edge. The last two cases have one end
    // inside each, which shows that neither a press nor a release is enough alone.
    const Case cases[] = {
        { "inside, inside", { 110, 210 }, { 250, 235 }, 1 },
        { "outside, outside", { 90, 220 }, { 90, 220 }, 0 },
        { "just past the right edge", { 261, 220 }, { 261, 220 }, 0 },
        { "pressed inside, released outside", { 150, 220 }, { 150, 300 }, 0 },
        { "pressed outside, released inside", { 150, 300 }, { 150, 220 }, 0 },
    };
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto clicks = std::make_shared<int>(0);
    MakeButton("Button", canvas, { 100, 200, 160, 40 }, clicks);
    for (const Case& c : cases) {
        *clicks = 0;
        // The counter is set back to 0 before each tap, so a case is judged by its own click and
        // not by the sum of those before it.
        Tap(c.down, c.up);
        EXPECT_EQ(*clicks, c.clicks) << c.what;
    }
}

TEST_F(UiTest, TheCanvasWithTheHigherSortingOrderTakesTheHit)
{
    auto lowClicks = std::make_shared<int>(0);
    auto highClicks = std::make_shared<int>(0);
    // Both buttons cover the same 200 x 200 area on their own canvases, so the tap at (100, 100)
    // is over both and only the sorting order, 5 against 1, can decide. The low canvas is made
    // last to rule out creation order as the deciding factor.
    Engine::RectTransform* high = MakeCanvas("High", 5);
    Engine::RectTransform* low = MakeCanvas("Low", 1); // made later, still below
    MakeButton("HighButton", high, { 0, 0, 200, 200 }, highClicks);
    MakeButton("LowButton", low, { 0, 0, 200, 200 }, lowClicks);

    Tap({ 100, 100 });
    EXPECT_EQ(*highClicks, 1);
    EXPECT_EQ(*lowClicks, 0);

    // Raises the order from 1 to 10, past the other canvas's 5, while both are live. The counters
    // are not reset: highClicks staying at 1 shows that the second tap went to the low canvas
    // alone.
    low->GetSceneObject()->GetComponent<UI::Canvas>()->SetSortingOrder(10);
    Tap({ 100, 100 });
    EXPECT_EQ(*highClicks, 1);
    EXPECT_EQ(*lowClicks, 1);
}

TEST_F(UiTest, WhatLiesAboveAButtonDecidesWhetherItIsReached)
{
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto clicks = std::make_shared<int>(0);
    MakeButton("Button", canvas, { 0, 0, 200, 200 }, clicks);
    // A later sibling is drawn above the button.
    auto* cover = MakeRect("Cover", canvas, { 0, 0, 200, 200 })->GetSceneObject()->AddComponent<UI::Image>();

    Tap({ 100, 100 });
    EXPECT_EQ(*clicks, 0) << "a raycast-target image above takes the hit";

    // The cover stays visible and in place; only its part in hit tests changes. The count goes
    // from 0 to 1 because the hit now reaches the button below.
    cover->SetRaycastTarget(false);
    Tap({ 100, 100 });
    EXPECT_EQ(*clicks, 1) << "an image that is no raycast target lets it through";

    // Makes the image a raycast target again first, so that the group added next is the only thing
    // that can let the tap through.
    cover->SetRaycastTarget(true);
    cover->GetSceneObject()->AddComponent<UI::CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({ 100, 100 });
    EXPECT_EQ(*clicks, 2) << "a canvas group that does not block raycasts lets it through";
}

TEST_F(UiTest, ANonInteractableButtonTakesThePressButDoesNotClick)
{
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto parentClicks = std::make_shared<int>(0);
    auto clicks = std::make_shared<int>(0);
    UI::Button* parent = MakeButton("Parent", canvas, { 0, 0, 400, 400 }, parentClicks);
    // The child fills one corner of its parent, so (50, 50) lies over both buttons and a press the
    // child refused could reach the parent.
    UI::Button* button = MakeButton("Button", parent->GetTransform(), { 0, 0, 100, 100 }, clicks);

    // Turning interaction off stops the click but not the hit. If the button dropped out of hit
    // tests instead, the parent would be clicked by a tap meant for its child.
    button->SetInteractable(false);
    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(*parentClicks, 0) << "the press does not fall through to the parent";

    button->SetInteractable(true);
    // The button's own flag is on again, so only the group on its parent can stop this click:
    // interaction needs both the button and the groups above it to allow it.
    parent->GetSceneObject()->AddComponent<UI::CanvasGroup>()->SetInteractable(false);
    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 0) << "a group above that turns interaction off";
}

TEST_F(UiTest, AScaledCanvasCoversTheScreenAndHitsFollowTheScale)
{
    Engine::Screen::SetResolution(1400, 1000);
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetSceneObject()->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::Expand);
    // The width ratio is 1400 / 700 = 2 and the height ratio 1000 / 700 = 1.43. Taking the smaller
    // keeps the whole reference area on screen, and the spare width becomes extra canvas units:
    // 1400 / 1.43 = 980.
    scaler->SetReferenceResolution({ 700, 700 });
    auto clicks = std::make_shared<int>(0);
    MakeButton("Button", canvas, { 100, 100, 100, 100 }, clicks); // canvas units
    // A frame has to run before the canvas is read, so that its size and scale factor reflect the
    // scaler's settings.
    Tick();

    // Expand: the smaller ratio, 1000 / 700; the canvas is 980 x 700 units.
    EXPECT_NEAR(canvas->GetSceneObject()->GetComponent<UI::Canvas>()->scaleFactor(), 1000.0f / 700.0f, 1e-4f);
    EXPECT_NEAR(canvas->rect().width, 980.0f, 1e-2f);
    EXPECT_NEAR(canvas->rect().height, 700.0f, 1e-2f);
    // In screen pixels the canvas has to cover exactly the screen, whatever its size in units: 980
    // x 1.43 = 1400 and 700 x 1.43 = 1000.
    Rect screen = canvas->ScreenRect();
    EXPECT_NEAR(screen.xMin(), 0.0f, 1e-2f);
    EXPECT_NEAR(screen.yMin(), 0.0f, 1e-2f);
    EXPECT_NEAR(screen.xMax(), 1400.0f, 1e-2f);
    EXPECT_NEAR(screen.yMax(), 1000.0f, 1e-2f);

    float scale = 1000.0f / 700.0f;
    // The button covers 100 to 200 units, which is about 143 to 286 pixels. 190 units is 271
    // pixels, a hit, although 271 would miss if pixels were compared with units directly. 210
    // units is 300 pixels, a miss.
    Tap({ 190 * scale, 190 * scale });
    EXPECT_EQ(*clicks, 1);
    Tap({ 210 * scale, 210 * scale });
    EXPECT_EQ(*clicks, 1) << "outside the scaled button";
}

TEST_F(UiTest, ScaleFactorFollowsTheMatchMode)
{
    struct Case {
        UI::CanvasScaler::ScreenMatchMode mode;
        // Weighs width at 0 against height at 1. The Expand row passes 0 and still gets the height
        // ratio 1.5, so that mode does not go by the weight.
        float match;
        // At a match of 0.5 the two ratios blend as a geometric mean, not an average: the square
        // root of 2 x 1.5 is 1.7320508, where an average would give 1.75.
        float factor;
    };
    // Screen 1600 x 900 against 800 x 600: width ratio 2, height ratio 1.5.
    const Case cases[] = {
        { UI::CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.5f },
        { UI::CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f },
        { UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f },
        { UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.5f },
        { UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.7320508f },
    };
    Engine::Screen::SetResolution(1600, 900);
    auto* scaler = MakeCanvas("Canvas")->GetSceneObject()->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    for (const Case& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFactor(), c.factor, 1e-4f) << static_cast<int>(c.mode) << " " << c.match;
    }
    // Both ratios would be 0 here, and a factor of 0 would collapse the canvas, so the scaler
    // answers 1. No tick comes between this call and the read, so the new resolution counts at
    // once.
    Engine::Screen::SetResolution(0, 0);
    EXPECT_EQ(scaler->ScaleFactor(), 1.0f) << "a screen without size";
}

TEST_F(UiTest, OnlyTheCurrentEventSystemDeliversAndTheNextTakesOver)
{
    UI::EventSystem* first = UI::EventSystem::current();
    ASSERT_NE(first, nullptr);
    // A second event system made while the first is active does not displace it; it waits its
    // turn.
    auto* second = Engine::SceneObject::Create("Second")->AddComponent<UI::EventSystem>();
    EXPECT_EQ(UI::EventSystem::current(), first);

    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto clicks = std::make_shared<int>(0);
    MakeButton("Button", canvas, { 0, 0, 100, 100 }, clicks);
    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 1) << "one click, not one per event system";

    // The handover happens as soon as the first one's object is deactivated, with no tick needed.
    // The tap that follows adds exactly one click, now delivered by the second.
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(UI::EventSystem::current(), second);
    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 2);
}

TEST_F(UiTest, AClickListenerThatDestroysItsButtonAtOnceEndsTheClickThere)
{
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto clicks = std::make_shared<int>(0);
    auto later = std::make_shared<int>(0);
    UI::Button* button = MakeButton("Button", canvas, { 0, 0, 100, 100 }, clicks);
    // The raw pointer dangles once the listener has run. The handle turns false when the button is
    // destroyed, so it can be tested afterwards.
    Engine::Handle<UI::Button> handle(button);
    // Listeners run in the order they were added: the counting one from MakeButton, then this one,
    // then the one that counts into later. The button and its listener list go away in the middle
    // of that run, so the event must not touch the list again.
    button->onClick.AddListener([object = button->GetSceneObject()] { Engine::DestroyImmediate(object); });
    button->onClick.AddListener([later] { ++*later; });
    auto otherClicks = std::make_shared<int>(0);
    MakeButton("Other", canvas, { 200, 0, 100, 100 }, otherClicks);

    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 1) << "the listeners before it ran";
    EXPECT_EQ(*later, 0) << "the listeners after it died with the button";
    EXPECT_FALSE(handle);
    // A tap on another button shows that the event system still works after losing its pressed
    // object in the middle of a click.
    Tap({ 250, 50 });
    EXPECT_EQ(*otherClicks, 1);
}

TEST_F(UiTest, APressHandlerThatDestroysItsObjectAtOnceLeavesNoPress)
{
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto clicks = std::make_shared<int>(0);
    UI::Button* button = MakeButton("Button", canvas, { 0, 0, 100, 100 }, clicks);
    // The trap is a child of the button and covers all of it, so it takes the hit and its handler
    // gets the press before the button could.
    Engine::SceneObject* trap = MakeRect("Trap", button->GetTransform(), { 0, 0, 100, 100 })->GetSceneObject();
    trap->AddComponent<UI::Image>();
    trap->AddComponent<DestroyOnPointerDown>();
    Engine::Handle<Engine::SceneObject> trapHandle(trap);

    Engine::Input::QueuePointerDown(50, 50);
    // The release arrives a tick later, over a button that is now uncovered. It must not click,
    // because the button never had the press.
    Engine::Input::QueuePointerUp(50, 50);
    Tick();
    EXPECT_FALSE(trapHandle);
    EXPECT_FALSE(UI::EventSystem::current()->IsPressing()) << "the press went to the object that is gone";
    Tick();
    EXPECT_EQ(*clicks, 0);
    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 1) << "with the trap gone the button takes the tap";
}

TEST_F(UiTest, AClickListenerMayDestroyTheEventSystemAtOnce)
{
    Engine::RectTransform* canvas = MakeCanvas("Canvas");
    auto clicks = std::make_shared<int>(0);
    UI::Button* button = MakeButton("Button", canvas, { 0, 0, 100, 100 }, clicks);
    // The event system is destroyed from inside its own delivery of the click, so after the
    // listeners return it must not go on using its members.
    button->onClick.AddListener([] { Engine::DestroyImmediate(UI::EventSystem::current()->GetSceneObject()); });

    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(UI::EventSystem::current(), nullptr);
    // With no current event system the queued tap reaches nobody, so the count stays at 1 and the
    // ticks themselves must run without one.
    Tap({ 50, 50 });
    EXPECT_EQ(*clicks, 1) << "no event system, no clicks";
}

} // namespace
