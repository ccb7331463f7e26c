// Button and toggle bases, click relays, the pivot helper, endless rotation and the update
// button placeholder.
#include "core/ui/ButtonClickHandler.h"
#include "core/ui/EndlessRotation.h"
#include "core/ui/PointerClickHandler.h"
#include "core/ui/RectTransformUtils.h"
#include "core/ui/ToggleButton.h"
#include "core/ui/UpdateAppButton.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::TransformKind;
using Engine::Vector2;

// Covers the small UI bases by attaching them, or minimal subclasses that record what they hear,
// to widgets and then sending clicks, value changes or frames. AddComponent on an active object
// runs the creation hook at once, so the parts a base looks up are added before it, or the object
// stays inactive until its fields are set. MakeWidget starts with a corner pivot, so that the
// centring done by the bases can be seen. Event data is passed by hand where a test needs the
// relay alone.
class CountingButton : public QEV::ButtonClickHandler {
public:
    void OnButtonClick() override { ++clicks; }
    int clicks { 0 };
};

class RecordingToggle : public QEV::ToggleButton {
public:
    void OnValueChanged(bool val) override { heard.push_back(val); }
    std::vector<bool> heard;
};

class UiBasesTest : public EngineTest {
protected:
    // A UI object 100 x 50 with its pivot in the lower-left corner.
    static SceneObject* MakeWidget(const char* name)
    {
        SceneObject* object = SceneObject::Create(name, TransformKind::Rect);
        Engine::RectTransform* rect = object->GetRectTransform();
        rect->SetSizeDelta({ 100.0f, 50.0f });
        rect->SetPivot({ 0.0f, 0.0f });
        return object;
    }
};

TEST_F(UiBasesTest, CenterPivotKeepsTheRectangleInPlace)
{
    struct Case {
        Vector2 pivot;
        Vector2 scale;
        Vector2 shift;
    };
    // The shift is (0.5 - pivot) x size x scale. In the second case x gives -0.5 x 100 x 2 = -100,
    // while y is centred already and stays. Leaving out the scale would make a scaled widget jump.
    const Case cases[] = {
        { { 0.0f, 0.0f }, { 1.0f, 1.0f }, { 50.0f, 25.0f } },
        { { 1.0f, 0.5f }, { 2.0f, 3.0f }, { -100.0f, 0.0f } },
        { { 0.5f, 0.5f }, { 1.0f, 1.0f }, { 0.0f, 0.0f } },
    };
    for (const Case& item : cases) {
        Engine::RectTransform* rect = MakeWidget("Widget")->GetRectTransform();
        rect->SetPivot(item.pivot);
        rect->SetLocalScale({ item.scale.x, item.scale.y, 1.0f });
        rect->SetAnchoredPosition({ 10.0f, 20.0f });
        Engine::Rect before = rect->ScreenRect();

        QEV::RectTransformUtils::CenterPivot(*rect);
        EXPECT_EQ(rect->pivot(), (Vector2 { 0.5f, 0.5f }));
        EXPECT_TRUE(Vector2::Approximately(rect->anchoredPosition(), Vector2 { 10.0f, 20.0f } + item.shift));
        Engine::Rect after = rect->ScreenRect();
        // Both corners must match: the pivot and the anchored position change together, and the
        // visible rectangle must not.
        EXPECT_TRUE(Vector2::Approximately(after.min(), before.min()) && Vector2::Approximately(after.max(), before.max()))
            << "pivot " << item.pivot.x << ", " << item.pivot.y;
    }
    // An empty list gives one on both axes, the neutral value of a product. Otherwise the axes
    // multiply separately: 2 x 4 x 0.5 = 4 and 3 x 5 x 1 = 15.
    EXPECT_EQ(QEV::RectTransformUtils::MultiplyV2({}), Vector2::One());
    EXPECT_EQ(QEV::RectTransformUtils::MultiplyV2({ { 2, 3 }, { 4, 5 }, { 0.5f, 1 } }), (Vector2 { 4, 15 }));
}

TEST_F(UiBasesTest, ButtonBaseHearsClicksCentresItsPivotAndAnimatesInRealTime)
{
    SceneObject* object = MakeWidget("Play");
    object->AddComponent<UI::Image>();
    object->AddComponent<UI::Button>();
    auto* animator = object->AddComponent<Engine::Animator>();
    auto* handler = object->AddComponent<CountingButton>();

    EXPECT_EQ(handler->button.Get(), object->GetComponent<UI::Button>());
    EXPECT_EQ(handler->rectTransform.Get(), object->GetRectTransform());
    EXPECT_EQ(object->GetRectTransform()->pivot(), (Vector2 { 0.5f, 0.5f }));
    // Half of 100 x 50, which makes up for moving the pivot from the corner to the centre.
    EXPECT_EQ(object->GetRectTransform()->anchoredPosition(), (Vector2 { 50.0f, 25.0f }));

    UI::ExecuteEvents::Click(*object);
    EXPECT_EQ(handler->clicks, 1);

    // The button's animation goes on while the game is paused.
    EXPECT_EQ(animator->updateMode(), Engine::AnimatorUpdateMode::UnscaledTime);
    Engine::Time::SetTimeScale(0.0f);
    Tick();
    // The time scale is 0, so a step above zero can come only from unscaled time.
    EXPECT_GT(animator->FrameDeltaTime(), 0.0f);
}

TEST_F(UiBasesTest, ButtonBaseWithoutCentrePivotOrButtonAndAfterItIsGone)
{
    // Set up on an inactive object, so that center_pivot is set before the creation hook.
    SceneObject* plain = MakeWidget("Plain");
    plain->SetActive(false);
    plain->AddComponent<UI::Button>();
    plain->AddComponent<CountingButton>()->center_pivot = false;
    plain->SetActive(true);
    EXPECT_EQ(plain->GetRectTransform()->pivot(), (Vector2 { 0.0f, 0.0f }));

    SceneObject* lone = MakeWidget("Lone");
    // With no button to listen to, the base reports the object by name and stays attached.
    lone->AddComponent<CountingButton>();
    EXPECT_TRUE(log.Contains("ButtonClickHandler: there is no Button on Lone"));

    // The handler is destroyed but the button lives on: its click reaches no destroyed handler
    // (AddressSanitizer would report the call).
    Engine::DestroyImmediate(plain->GetComponent<CountingButton>());
    // The click still counts as handled, because the button is alive; only the subscription of the
    // destroyed handler has to be gone.
    EXPECT_TRUE(UI::ExecuteEvents::Click(*plain));
}

TEST_F(UiBasesTest, ToggleBaseHearsChangesAndSetToggleNotifies)
{
    SceneObject* object = MakeWidget("Sound");
    auto* toggle = object->AddComponent<UI::Toggle>();
    auto* handler = object->AddComponent<RecordingToggle>();
    EXPECT_EQ(handler->toggle.Get(), toggle);

    // The toggle starts on, so this call is heard as a change to false. The click after the
    // repeated call flips it back, which gives { false, true }.
    handler->SetToggle(false);
    handler->SetToggle(false); // no change, nothing heard
    UI::ExecuteEvents::Click(*object);
    EXPECT_EQ(handler->heard, (std::vector<bool> { false, true }));
    EXPECT_EQ(object->GetRectTransform()->pivot(), (Vector2 { 0.5f, 0.5f }));

    SceneObject* lone = MakeWidget("Lone");
    // There is no toggle to set here, so the call has to come through without one.
    lone->AddComponent<RecordingToggle>()->SetToggle(true);
    EXPECT_TRUE(log.Contains("ToggleButton: there is no Toggle on Lone"));
}

TEST_F(UiBasesTest, PointerClickHandlerRelaysClicksOnlyWhileItsSelectableIsInteractable)
{
    SceneObject* object = MakeWidget("Blocker");
    object->AddComponent<UI::Image>();
    auto* relay = object->AddComponent<QEV::PointerClickHandler>();
    int clicks = 0;
    // Kept in a variable because UnsubscribeClick needs the same handler again to find its entry.
    QEV::PointerClickHandler::Handler count([&](UI::PointerEventData&) { ++clicks; });
    EXPECT_EQ(relay->OnClick(count)->OnClick(count), relay) << "fluent";
    UI::ExecuteEvents::Click(*object);
    EXPECT_EQ(clicks, 2) << "a plain event holds a handler twice";

    relay->UnsubscribeClick(count);
    UI::ExecuteEvents::Click(*object);
    // Unsubscribing takes away one of the two entries, so this click adds 1 to the earlier 2.
    EXPECT_EQ(clicks, 3);

    // With a selectable on the object, its interactable flag decides.
    SceneObject* guarded = MakeWidget("Guarded");
    auto* button = guarded->AddComponent<UI::Button>();
    auto* guardedRelay = guarded->AddComponent<QEV::PointerClickHandler>();
    int guardedClicks = 0;
    guardedRelay->OnClick(QEV::PointerClickHandler::Handler([&](UI::PointerEventData&) { ++guardedClicks; }));
    button->SetInteractable(false);
    UI::PointerEventData data;
    // Called directly, so the flag check under test is the relay's own and not one made on the way
    // by the event system.
    guardedRelay->OnPointerClick(data);
    EXPECT_EQ(guardedClicks, 0);
    button->SetInteractable(true);
    guardedRelay->OnPointerClick(data);
    EXPECT_EQ(guardedClicks, 1);
}

TEST_F(UiBasesTest, AThrowingClickHandlerStopsTheLaterOnesAndAChangeDuringAClickWaits)
{
    SceneObject* object = MakeWidget("Relay");
    auto* relay = object->AddComponent<QEV::PointerClickHandler>();
    std::vector<std::string> calls;
    QEV::PointerClickHandler::Handler late([&](UI::PointerEventData&) { calls.push_back("late"); });
    QEV::PointerClickHandler::Handler adder([&](UI::PointerEventData&) {
        calls.push_back("adder");
        // Subscribes in the middle of the running click. The new handler joins the list for later
        // clicks but is not called in this one.
        relay->SubscribeClick(late);
    });
    relay->SubscribeClick(adder);
    UI::PointerEventData data;
    relay->Click(data);
    EXPECT_EQ(calls, (std::vector<std::string> { "adder" })) << "the list of the running click is kept";

    relay->UnsubscribeClick(adder);
    // The adder subscribed this one during the click above. Left in, it would stand ahead of the
    // thrower and be called, and the check for no calls would fail.
    relay->UnsubscribeClick(late);
    relay->SubscribeClick(QEV::PointerClickHandler::Handler([](UI::PointerEventData&) { throw std::runtime_error("boom"); }));
    relay->SubscribeClick(late);
    calls.clear();
    // The exception leaves Click and reaches the caller, so the handlers behind the thrower get no
    // turn.
    EXPECT_THROW(relay->Click(data), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UiBasesTest, EndlessRotationTurnsByItsSpeedEveryFrameAlsoWhilePaused)
{
    SceneObject* wheel = SceneObject::Create("Wheel");
    auto* rotation = wheel->AddComponent<QEV::EndlessRotation>();
    Tick();
    Tick();
    Tick();
    EXPECT_NEAR(wheel->GetTransform()->localEulerAngles().z, 3.0f, 1e-3f) << "one degree per frame, not per second";

    Engine::Time::SetTimeScale(0.0f);
    rotation->SetSpeed({ 0.0f, 0.0f, -10.0f });
    // SetSpeed renews the stored rotation at once; no frame has run since the call.
    EXPECT_TRUE(Engine::Quaternion::Approximately(rotation->rotate_per_frame, Engine::Quaternion::Euler({ 0, 0, -10 })));
    Tick();
    // From 3 degrees one step of -10 leads to -7, which reads back as 353. The step is taken in
    // full although the time scale is 0.
    EXPECT_NEAR(wheel->GetTransform()->localEulerAngles().z, 353.0f, 1e-3f);
}

TEST_F(UiBasesTest, UpdateAppButtonHidesItsObject)
{
    SceneObject* object = SceneObject::Create("Update");
    object->AddComponent<QEV::UpdateAppButton>();
    // Hidden as soon as the component is added, with no frame run in between.
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
