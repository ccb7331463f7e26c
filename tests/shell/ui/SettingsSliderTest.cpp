// The slide-out settings menu.
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "shell/ui/SettingsSlider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a root with two rect children, the sliding menu and the icon that turns with it, and puts
// the component under test on the root. Each test starts after the start hook has run.
class SettingsSliderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("Settings", Engine::TransformKind::Rect);
        menu = Engine::SceneObject::CreateChild("Menu", root->GetTransform(), Engine::TransformKind::Rect)->GetRectTransform();
        menu->SetSizeDelta({ 120.0f, 300.0f });
        // The off-zero height and the 33 degree turn below are deliberate: the zeros the first
        // test expects can then only come from the start hook.
        menu->SetLocalPosition({ 0.0f, 40.0f, 0.0f });
        icon = Engine::SceneObject::CreateChild("Icon", root->GetTransform(), Engine::TransformKind::Rect)->GetRectTransform();
        icon->SetLocalEulerAngles({ 0.0f, 0.0f, 33.0f });
        slider = root->AddComponent<SettingsSlider>();
        // Both references must be set before the first Tick, because the start hook already moves
        // these two transforms.
        slider->Slider = menu;
        slider->Rotator = icon;
        Tick(); // the start hook
    }

    float MenuY() const { return menu->localPosition().y; }
    float IconZ() const { return icon->localEulerAngles().z; }

    Engine::RectTransform* menu { nullptr };
    Engine::RectTransform* icon { nullptr };
    SettingsSlider* slider { nullptr };
};

TEST_F(SettingsSliderTest, TheStartHookHidesTheMenuAndTheToggleOpensAndClosesIt)
{
    EXPECT_FALSE(slider->sliderShown);
    EXPECT_EQ(MenuY(), 0.0f);
    EXPECT_EQ(IconZ(), 0.0f);

    slider->ShowMenu();
    EXPECT_TRUE(slider->sliderShown);
    EXPECT_TRUE(slider->isMoving);
    RunFor(0.25f);
    EXPECT_GT(MenuY(), 0.0f);
    EXPECT_EQ(MenuY(), std::round(MenuY())) << "whole units";
    // 0.25 + 0.3 = 0.55 seconds in all, enough for the slide to end; 300 is the height given in
    // SetUp.
    RunFor(0.3f);
    EXPECT_EQ(MenuY(), 300.0f) << "the menu slides out by its own height";
    EXPECT_FLOAT_EQ(IconZ(), 180.0f);
    EXPECT_FALSE(slider->isMoving);

    slider->HideMenu();
    RunFor(0.55f);
    EXPECT_FALSE(slider->sliderShown);
    EXPECT_EQ(MenuY(), 0.0f);
    EXPECT_FLOAT_EQ(IconZ(), 0.0f);
    slider->HideMenu();
    EXPECT_FALSE(slider->isMoving) << "hiding a hidden menu does nothing";

    slider->ShowMenu();
    RunFor(0.55f);
    slider->OnUiShown(true);
    EXPECT_TRUE(slider->sliderShown);
    slider->OnUiShown(false);
    EXPECT_FALSE(slider->sliderShown) << "the UI going away closes the menu";
}

TEST_F(SettingsSliderTest, TheBackKeyClosesOnlyAShownMenu)
{
    EXPECT_FALSE(slider->OnEsc());
    EXPECT_FALSE(slider->sliderShown);
    EXPECT_FALSE(slider->isMoving);
    EXPECT_FALSE(slider->seq.IsActive()) << "nothing started";

    slider->ShowMenu();
    RunFor(0.55f);
    EXPECT_TRUE(slider->OnEsc());
    EXPECT_FALSE(slider->sliderShown);
    RunFor(0.55f);
    EXPECT_EQ(MenuY(), 0.0f);
}

TEST_F(SettingsSliderTest, ATogglePartWayKillsTheRunningSequenceAndStaysMovingUntilTheNewOneEnds)
{
    slider->ShowMenu();
    RunFor(0.2f);
    // Keeps a handle to the first sequence, because the next call puts a new one in seq.
    const Tween::SequenceHandle first = slider->seq;
    // ShowMenu is a toggle: called on a shown menu, even one still sliding, it closes it.
    slider->ShowMenu();
    EXPECT_FALSE(first.IsActive()) << "killed";
    EXPECT_FALSE(slider->sliderShown);
    EXPECT_TRUE(slider->isMoving) << "the killed sequence's callback did not run";
    // This is 0.6 seconds after the first call, when the first sequence would have ended and
    // cleared isMoving had it lived.
    RunFor(0.4f);
    EXPECT_TRUE(slider->isMoving);
    RunFor(0.15f);
    EXPECT_FALSE(slider->isMoving);
    EXPECT_FLOAT_EQ(IconZ(), 0.0f);
    EXPECT_EQ(MenuY(), 0.0f);
}

} // namespace
