// The fuel gauge: its colour and signs follow the tank's level, the gas-station button shows on
// the return to the ride and hides at a stop, the gas station's steps hand the colour to the
// bus's indicator and scale the indicators, and the colour follows the ride's own gauge again
// once the ride is back. Its single instance never outlives the gauge.
#include "gameplay/ride/FuelGUI.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GasStationController.h"
#include "platform/engine/Objects.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameStates = GameController::GameStates;
using Station = GasStationController::States;

// Drives a FuelGUI through the static events of the tank, the game controller and the gas station,
// then reads back its sliders, fill colours, sign, button and indicator scales. No tank,
// controller or station object is created; the tests raise the events themselves. MakeGauge
// assembles the gauge from bare scene objects and leaves the fills, the sign and the button in the
// fixture's pointers, which the tests inspect afterwards. The game state and the station step
// choose which of the two fills a level change colours, so the order of the events matters within
// a test.
class FuelGaugeTest : public EngineTest {
protected:
    // A slider with a fill image on its fill rectangle.
    static UI::Slider* Slider(const char* name, UI::Image** fill)
    {
        Engine::SceneObject* bar = Engine::SceneObject::Create(name, Engine::TransformKind::Rect);
        Engine::SceneObject* fillObject = Engine::SceneObject::CreateChild("Fill", bar->GetTransform(), Engine::TransformKind::Rect);
        *fill = fillObject->AddComponent<UI::Image>();
        auto* slider = bar->AddComponent<UI::Slider>();
        slider->fillRect = fillObject->GetRectTransform();
        return slider;
    }

    // A gauge with every part; its hooks run when `active`.
    FuelGUI* MakeGauge(bool active = true, Engine::Scene* scene = nullptr)
    {
        // The holder stays inactive while the parts are assigned, because the enable hook already
        // writes to the slider and the sign. Activating it last lets the hook find them in place;
        // with `active` false the hook waits until the test activates the holder.
        Engine::SceneObject* holder = Engine::SceneObject::Create("FuelGUI", Engine::TransformKind::Plain, scene);
        holder->SetActive(false);
        auto* made = holder->AddComponent<FuelGUI>();
        made->progress_bar = Slider("Gauge", &rideFill);
        made->progress_bar_bus_indicator = Slider("BusIndicator", &busFill);
        made->fill_bar = rideFill;
        sign = Engine::SceneObject::Create("OutOfFuel");
        button = Engine::SceneObject::Create("GasStationButton");
        made->outOfFuel = sign;
        made->gasStationButton = button;
        for (int i = 0; i < 2; ++i)
            made->gasIndicators.emplace_back(Engine::SceneObject::Create("Indicator" + std::to_string(i)));
        Engine::SceneObject* place = Engine::SceneObject::Create("Place");
        place->GetTransform()->SetPosition({ 100.0f, 50.0f, 0.0f });
        made->_progressBarDefaultPosition = place->GetTransform();
        holder->SetActive(active);
        return made;
    }

    static Engine::Color Colour(const UI::Image* image) { return image->color(); }
    static bool Same(Engine::Color x, Engine::Color y) { return Engine::Color::Approximately(x, y); }
    float IndicatorScale(const FuelGUI& of, size_t i) const { return of.gasIndicators[i]->GetTransform()->localScale().x; }

    // These point at the parts of the gauge made last. A second MakeGauge overwrites them, so a
    // test with two gauges cannot use them to look at the first one.
    UI::Image* rideFill { nullptr };
    UI::Image* busFill { nullptr };
    Engine::SceneObject* sign { nullptr };
    Engine::SceneObject* button { nullptr };
};

TEST_F(FuelGaugeTest, TheColourAndTheSignsFollowTheTank)
{
    FuelGUI* gauge = MakeGauge();
    EXPECT_EQ(gauge->progress_bar->value(), 1.0f) << "the enable hook shows a full tank";
    EXPECT_FALSE(sign->ActiveSelf());
    struct Case {
        float level;
        Engine::Color colour;
        bool low;
    };
    // Below one half, red stays at 1 and green is twice the level: 0.19 gives 0.38. Above it,
    // green stays at 1 and red is twice what is missing: 0.75 gives 2 * 0.25 = 0.5. The pair 0.19
    // and 0.2 pins the low limit as exclusive, so a level of exactly 0.2 shows neither the sign
    // nor the button.
    const Case cases[] {
        { 0.0f, { 1.0f, 0.0f, 0.0f, 1.0f }, true },
        { 0.19f, { 1.0f, 0.38f, 0.0f, 1.0f }, true },
        { 0.2f, { 1.0f, 0.4f, 0.0f, 1.0f }, false },
        { 0.5f, { 1.0f, 1.0f, 0.0f, 1.0f }, false },
        { 0.75f, { 0.5f, 1.0f, 0.0f, 1.0f }, false },
        { 1.0f, { 0.0f, 1.0f, 0.0f, 1.0f }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        FuelTankController::OnTankLvlChange.Invoke(c.level);
        EXPECT_EQ(gauge->progress_bar->value(), c.level);
        EXPECT_EQ(gauge->progress_bar_bus_indicator->value(), c.level);
        EXPECT_TRUE(Same(Colour(rideFill), c.colour));
        EXPECT_EQ(sign->ActiveSelf(), c.low);
        EXPECT_EQ(button->ActiveSelf(), c.low);
    }

    // The last case left the bar at 1.0, so a handler that still listened would pull it down to
    // 0.1 here.
    gauge->GetSceneObject()->SetActive(false);
    FuelTankController::OnTankLvlChange.Invoke(0.1f);
    EXPECT_EQ(gauge->progress_bar->value(), 1.0f) << "a disabled gauge hears nothing";
}

TEST_F(FuelGaugeTest, TheButtonShowsBackOnTheRideUntilTheNextLevelChangeAndHidesAtAStop)
{
    FuelGUI* gauge = MakeGauge();
    struct Step {
        const char* what;
        bool shownAfter;
    };
    // The steps share one gauge, so each starts from the button state the previous one left. Level
    // 0.8 hides a button that the return to the ride had shown, as that level is not low, while
    // 0.1 shows it again after a stop. The level is parsed from the text after the six characters
    // of "level ".
    const Step steps[] { { "Runner", true }, { "level 0.8", false }, { "Runner", true }, { "stop", false },
        { "level 0.1", true }, { "stop", false }, { "PetrolStation", false } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string what = step.what;
        if (what == "Runner")
            GameController::OnGameStateChange.Invoke(GameStates::Runner);
        else if (what == "PetrolStation")
            GameController::OnGameStateChange.Invoke(GameStates::PetrolStation);
        else if (what == "stop")
            gauge->OnStop();
        else
            FuelTankController::OnTankLvlChange.Invoke(std::stof(what.substr(6)));
        EXPECT_EQ(button->ActiveSelf(), step.shownAfter);
    }
}

TEST_F(FuelGaugeTest, AtTheGasStationTheBusIndicatorTakesTheColourAndTheRideGaugeGetsItBack)
{
    FuelGUI* gauge = MakeGauge();
    FuelTankController::OnTankLvlChange.Invoke(0.1f);
    // At level 0.1 this is red with a green part of 0.2, clearly different from the full green
    // used below, so a ride fill that wrongly followed the tank would be noticed.
    const Engine::Color lowColour = Colour(rideFill);

    GasStationController::OnStateChange.Invoke(Station::ready_to_fill);
    // The scaling takes half a second, so 0.6 s leaves a margin for the indicators to reach
    // exactly 0.
    RunFor(0.6f);
    EXPECT_EQ(IndicatorScale(*gauge, 0), 0.0f);
    EXPECT_EQ(IndicatorScale(*gauge, 1), 0.0f);
    GasStationController::OnStateChange.Invoke(Station::is_filling);
    RunFor(0.25f);
    EXPECT_GT(IndicatorScale(*gauge, 0), 0.0f);
    EXPECT_LT(IndicatorScale(*gauge, 0), 1.5f) << "the indicators grow over half a second";
    // Together with the 0.25 s before, this makes 0.55 s, just past the end of the growth.
    RunFor(0.3f);
    EXPECT_EQ(IndicatorScale(*gauge, 0), 1.5f);
    EXPECT_EQ(IndicatorScale(*gauge, 1), 1.5f);
    GasStationController::OnStateChange.Invoke(Station::checkout);
    RunFor(0.6f);
    EXPECT_EQ(IndicatorScale(*gauge, 0), 1.5f) << "other steps change nothing";

    // After the station's steps a level change colours the bus's fill alone; the ride's fill keeps
    // the colour it had on arrival.
    FuelTankController::OnTankLvlChange.Invoke(1.0f);
    EXPECT_TRUE(Same(Colour(busFill), { 0.0f, 1.0f, 0.0f, 1.0f })) << "the bus's indicator shows the fill";
    EXPECT_TRUE(Same(Colour(rideFill), lowColour));

    // Back on the ride, the ride's gauge shows the tank's colour again, at once and from then on.
    GameController::OnGameStateChange.Invoke(GameStates::Runner);
    // No level change came after the state change, so the gauge must recolour the ride's fill
    // itself from the level it last heard, 1.0.
    EXPECT_TRUE(Same(Colour(rideFill), { 0.0f, 1.0f, 0.0f, 1.0f }));
    FuelTankController::OnTankLvlChange.Invoke(0.5f);
    EXPECT_TRUE(Same(Colour(rideFill), { 1.0f, 1.0f, 0.0f, 1.0f }));
    // The routing has switched back as well: the bus's fill keeps its green from level 1.0 while
    // the ride's fill turns yellow at 0.5.
    EXPECT_TRUE(Same(Colour(busFill), { 0.0f, 1.0f, 0.0f, 1.0f }));
}

TEST_F(FuelGaugeTest, ShowGUIMovesTheGaugeHomeAndShowsOrHidesBothGauges)
{
    FuelGUI* gauge = MakeGauge();
    Engine::Transform* bar = gauge->progress_bar->GetTransform();
    // Hiding comes first, so the second pass has to switch both gauges on again from a hidden
    // state.
    for (bool shown : { false, true }) {
        SCOPED_TRACE(shown);
        // Starting away from home makes the move visible in both passes. It runs for half a second
        // even when the gauge is being hidden, and ends exactly on the place's position.
        bar->SetPosition({ 0.0f, 0.0f, 0.0f });
        gauge->ShowGUI(shown);
        EXPECT_EQ(gauge->progress_bar->GetSceneObject()->ActiveSelf(), shown);
        EXPECT_EQ(gauge->progress_bar_bus_indicator->GetSceneObject()->ActiveSelf(), shown);
        RunFor(0.25f);
        EXPECT_GT(bar->position().x, 0.0f);
        EXPECT_LT(bar->position().x, 100.0f);
        RunFor(0.3f);
        EXPECT_EQ(bar->position(), (Engine::Vector3 { 100.0f, 50.0f, 0.0f }));
    }
}

TEST_F(FuelGaugeTest, TheInstanceIsTheFirstLivingGaugeAndReadsNullOnceItIsGone)
{
    FuelGUI* first = MakeGauge();
    FuelGUI* second = MakeGauge();
    EXPECT_EQ(FuelGUI::Instance(), first) << "a later one does not replace it";
    Engine::DestroyImmediate(first->GetSceneObject());
    // The second gauge is alive and enabled here, yet the instance reads null: nobody hands it
    // over when its holder dies.
    EXPECT_EQ(FuelGUI::Instance(), nullptr);
    // Running the enable hook again is what lets a living gauge claim the free instance.
    second->GetSceneObject()->SetActive(false);
    second->GetSceneObject()->SetActive(true);
    EXPECT_EQ(FuelGUI::Instance(), second) << "a later one takes over once the first is gone";

    // A scene unload takes its gauge with it; the next gauge made is the instance.
    Engine::DestroyImmediate(second->GetSceneObject());
    Engine::Scene* ride = Engine::SceneManager::CreateScene("Ride");
    MakeGauge(true, ride);
    ASSERT_NE(FuelGUI::Instance(), nullptr);
    Engine::SceneManager::UnloadSceneAsync(ride);
    // The unload is asynchronous, so the gauge needs some frames to be gone before the instance is
    // read.
    RunFor(0.1f);
    EXPECT_EQ(FuelGUI::Instance(), nullptr);
    // A gauge that was never enabled does not claim the instance; its first activation does.
    FuelGUI* next = MakeGauge(false);
    EXPECT_EQ(FuelGUI::Instance(), nullptr);
    next->GetSceneObject()->SetActive(true);
    EXPECT_EQ(FuelGUI::Instance(), next);
}

} // namespace
