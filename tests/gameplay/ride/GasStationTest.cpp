// The gas-station visit: the steps over the fill button's press and release, the pistol and the
// attendant; a full tank cross-fading to the checkout; the pump writing the fuel bill; the pay
// success ending the visit; an empty tank on the road leading to the gas station.
#include "core/utility/BufferManager.h"
#include "gameplay/ride/CheckOutController.h"
#include "gameplay/ride/FuelPistolBtnController.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/GasStationUnitController.h"
#include "gameplay/ride/RefillerController.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/UIPanelBase.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using GameStates = GameController::GameStates;
using States = GasStationController::States;

// Plays gas-station visits on a hand-built scene, raising by hand the static events that other
// parts of the game raise and then reading states, active flags, texts and the bill. SetUp wires
// the tank, the pump and the controller; ReadyToFill sends the events that lead to filling, in the
// order the visit needs them. From there fuel flows on simulated frames: the tank's level rises,
// the pump writes litres and money, the bill goes to BufferManager, and a full tank starts the
// cross-fade to the checkout. The panel's hooks are empty because the tests read only whether it
// is shown.
class StationPanel final : public Game::Base::UI::UIPanelBase {
protected:
    void PanelStartShowing() override { }
    void PanelShown() override { }
    void PanelHidden() override { }
};

class GasStationTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::BufferManager::RemoveVar("FuelCost"); // the table outlives Engine::Reset
        tank = Engine::SceneObject::Create("Tank")->AddComponent<FuelTankController>();
        hud = Engine::SceneObject::Create("RunnerCanvas");

        Engine::SceneObject* holder = Engine::SceneObject::Create("GasStationController");
        root = Engine::SceneObject::CreateChild("GasStation", holder->GetTransform());
        // Hidden before the pump goes in under it, so the pump is not active in the scene until
        // its two texts are wired and a visit opens.
        root->SetActive(false);
        auto child = [this](const char* name) { return Engine::SceneObject::CreateChild(name, root->GetTransform()); };
        station = child("Station");
        checkout = child("Checkout");
        checkout->SetActive(false);
        pistol = child("Pistol");
        shadow = child("PistolShadow");
        Engine::SceneObject* fillObject = child("FillButton");
        fillButton = fillObject->AddComponent<UI::Button>();
        Engine::SceneObject* pumpObject = child("Pump");
        pump = pumpObject->AddComponent<GasStationUnitController>();
        pump->_moneyText = Engine::SceneObject::CreateChild("Money", pumpObject->GetTransform())->AddComponent<UI::Text>();
        pump->_fuelText = Engine::SceneObject::CreateChild("Litres", pumpObject->GetTransform())->AddComponent<UI::Text>();

        // The controller sits on the holder, outside the part it hides, so it still hears the game
        // state while the visit is closed.
        controller = holder->AddComponent<GasStationController>();
        controller->_self = root;
        controller->_gasStation = station;
        controller->_checkout = checkout;
        controller->_fuelPistolBtnController = pistol;
        controller->_pistolShadow = shadow;
        controller->_refillButton = fillObject;
        controller->_refillerBtn = fillButton;
        // Stands in for the ride's canvas: a hidden hud proves that opening a visit called the
        // delegate.
        controller->_runnerCanvasDeactivate = QEV::Delegate<void()>([this] { hud->SetActive(false); });
        panel = Engine::SceneObject::Create("PetrolStationPanel", Engine::TransformKind::Rect)->AddComponent<StationPanel>();
        controller->_petrolStationPanel = panel;
        fade = Engine::SceneObject::Create("Fade", Engine::TransformKind::Rect)->AddComponent<UI::Image>();
        controller->_fade = fade;

        // Keeps the announced steps in order, so a test can also see a step that was announced
        // twice or too early.
        GasStationController::OnStateChange += [this](States state) { steps.push_back(state); };
        GasStationController::OnGotoPlayground += [this] { ++playgrounds; };
        Tick(); // the tank's announcement
    }

    // Opens a visit and brings it to ready_to_fill.
    void ReadyToFill()
    {
        // The three events take the visit through start, get_ready_to_fill and ready_to_fill; the
        // first test checks the same path one event at a time.
        GameController::OnGameStateChange.Invoke(GameStates::PetrolStation);
        FuelPistolBtnController::OnCallRefiller.Invoke();
        RefillerController::OnRefillerReady.Invoke();
    }

    FuelTankController* tank { nullptr };
    Engine::SceneObject* hud { nullptr };
    Engine::SceneObject* root { nullptr };
    Engine::SceneObject* station { nullptr };
    Engine::SceneObject* checkout { nullptr };
    Engine::SceneObject* pistol { nullptr };
    Engine::SceneObject* shadow { nullptr };
    UI::Button* fillButton { nullptr };
    GasStationUnitController* pump { nullptr };
    GasStationController* controller { nullptr };
    StationPanel* panel { nullptr };
    UI::Image* fade { nullptr };
    std::vector<States> steps;
    int playgrounds { 0 };
};

// Checks after each event which objects are on: the pistol and its shadow only at the start, the
// fill button only once the refiller is ready. The panel is hidden in between and comes back with
// the button.
TEST_F(GasStationTest, AVisitOpensOnItsOwnStateAndClosesOnAnyOther)
{
    GameController::OnGameStateChange.Invoke(GameStates::PetrolStation);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(pistol->ActiveSelf());
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_FALSE(fillButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(station->ActiveSelf());
    EXPECT_FALSE(checkout->ActiveSelf());
    EXPECT_TRUE(panel->IsShown());
    // Opening announces start exactly once, and nothing was announced while the scene was being
    // built.
    EXPECT_EQ(steps, (std::vector<States> { States::start }));

    FuelPistolBtnController::OnCallRefiller.Invoke();
    EXPECT_EQ(controller->CurrentState(), States::get_ready_to_fill);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(pistol->ActiveSelf());
    EXPECT_FALSE(shadow->ActiveSelf());

    RefillerController::OnRefillerReady.Invoke();
    EXPECT_EQ(controller->CurrentState(), States::ready_to_fill);
    EXPECT_TRUE(fillButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(panel->IsShown());

    GameController::OnGameStateChange.Invoke(GameStates::Runner);
    EXPECT_FALSE(root->ActiveSelf());
}

// Each row forces a step, performs one action and compares the resulting step and the number of
// returns to the playground. No visit is opened, so the rows test the step rules alone.
TEST_F(GasStationTest, TheFillButtonAndThePaySuccessActOnlyInTheirSteps)
{
    struct Case {
        const char* name;
        States from;
        bool interactable;
        std::function<void(GasStationController&)> act;
        States to;
        int playgrounds;
    };
    auto press = [](GasStationController& c) { c.ButtonDownRefiiler(); };
    auto release = [](GasStationController& c) { c.ButtonExitRefiiler(); };
    // Goes through the static event and ignores its argument, so these rows also test that the
    // controller is subscribed.
    auto pay = [](GasStationController&) { CheckOutController::OnPaySuccess.Invoke(); };
    // The button's interactable flag guards the press, not the filling itself: with the flag off,
    // a press stays in ready_to_fill while StartFill reaches is_filling. Pay success must count in
    // ready_to_fill as well as in checkout, because a visit that has faded to the checkout is
    // still in ready_to_fill.
    const Case cases[] {
        { "press at the start", States::start, true, press, States::start, 0 },
        { "press while getting ready", States::get_ready_to_fill, true, press, States::is_filling, 0 },
        { "press when ready", States::ready_to_fill, true, press, States::is_filling, 0 },
        { "press when not interactable", States::ready_to_fill, false, press, States::ready_to_fill, 0 },
        { "start fill skips the interactable test", States::ready_to_fill, false,
            [](GasStationController& c) { c.StartFill(); }, States::is_filling, 0 },
        { "release while getting ready", States::get_ready_to_fill, true, release, States::get_ready_to_fill, 0 },
        { "release while filling", States::is_filling, true, release, States::ready_to_fill, 0 },
        { "end fill while filling", States::is_filling, true, [](GasStationController& c) { c.EndFill(); },
            States::ready_to_fill, 0 },
        { "pay success while filling", States::is_filling, true, pay, States::is_filling, 0 },
        { "pay success when ready", States::ready_to_fill, true, pay, States::ready_to_fill, 1 },
        { "pay success in the checkout step", States::checkout, true, pay, States::checkout, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the count of the row before must not carry over.
        playgrounds = 0;
        controller->SwitchState(c.from);
        // Set after the switch, so the row's value is the one in force when the action runs.
        fillButton->SetInteractable(c.interactable);
        c.act(*controller);
        EXPECT_EQ(controller->CurrentState(), c.to);
        EXPECT_EQ(playgrounds, c.playgrounds);
    }
}

TEST_F(GasStationTest, FillingAnEmptyTankWritesTheBillAndCrossFadesToTheCheckout)
{
    ReadyToFill();
    const float price = pump->price;
    EXPECT_GE(price, 0.35f);
    EXPECT_LE(price, 0.65f);
    // The argument is a change in level, not a level: minus one whole tank leaves it empty.
    tank->CheckFuelLvl(-1.0f);
    controller->ButtonDownRefiiler();
    ASSERT_EQ(controller->CurrentState(), States::is_filling);

    // The tank gains a tenth per second, so a full one takes about 10 s: at 9.9 s it stands near
    // 0.99, and the rest must come within the next half second. RunUntil stops on the frame that
    // fills it, before the fade has got anywhere.
    RunFor(9.9f);
    EXPECT_LT(tank->GetFuelLevel(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return tank->GetFuelLevel() >= 1.0f; }, 0.5f));

    // The fallback of -1 tells a bill that was never written from a bill of zero.
    const int bill = QEV::BufferManager::GetVar<int>("FuelCost", -1);
    EXPECT_EQ(bill, static_cast<int>(std::ceil(pump->FilledFuelAmount() * price)));
    EXPECT_EQ(pump->_moneyText->text(), std::to_string(bill));
    // The bounds follow from a tank of 80 litres: 80 * 0.35 = 28 and 80 * 0.65 = 52. Rounding up
    // absorbs the uncounted last step, since 79.87 * 0.35 = 27.95 is still billed as 28.
    EXPECT_GE(bill, 28);
    EXPECT_LE(bill, 52);
    // The tolerance is one frame's fuel, 80 * 0.1 / 60 = 0.133 litres at 60 frames per second,
    // with a little added for float error.
    EXPECT_NEAR(pump->FilledFuelAmount(), 80.0f, 80.0f * 0.1f / 60.0f + 1e-3f); // the last step is not counted
    const std::string litres = pump->_fuelText->text();
    // Two decimals are expected: in "79.87" the dot is at position 2 of 5 characters, which leaves
    // 3 from the dot to the end.
    EXPECT_EQ(litres.size() - litres.find('.'), 3u) << litres;

    RunFor(0.5f); // the pump stands still once the tank is full
    EXPECT_EQ(QEV::BufferManager::GetVar<int>("FuelCost", -1), bill);
    // Half a second into the fade the screen is only partly covered, so the swap to the checkout
    // must not have happened yet.
    EXPECT_TRUE(station->ActiveSelf());

    RunFor(0.6f); // the fade has covered the screen
    EXPECT_FALSE(station->ActiveSelf());
    EXPECT_TRUE(checkout->ActiveSelf());
    EXPECT_FALSE(panel->IsShown());
    // The cross-fade changes what is shown but not the step, which is why the pay success below is
    // accepted from here.
    EXPECT_EQ(controller->CurrentState(), States::ready_to_fill);
    // The second half of the fade takes as long as the first and uncovers the checkout.
    RunFor(1.1f);
    EXPECT_NEAR(fade->color().a, 0.0f, 1e-4f);

    CheckOutController::OnPaySuccess.Invoke();
    EXPECT_EQ(playgrounds, 1);
}

TEST_F(GasStationTest, AFullTankDuringTheRideLeavesTheGasStationAlone)
{
    GameController::OnGameStateChange.Invoke(GameStates::Runner);
    tank->CheckFuelLvl(0.9f - tank->GetFuelLevel());
    // A negative waste adds fuel: 0.9 + 0.13 would make 1.03, and the level must stop at 1.
    tank->WasteFuel(-0.13f); // a canister tops the tank up
    ASSERT_FLOAT_EQ(tank->GetFuelLevel(), 1.0f);
    // Longer than both halves of a cross-fade, so one started by mistake would have swapped the
    // objects and cleared the image by now.
    RunFor(2.5f);
    EXPECT_TRUE(station->ActiveSelf());
    EXPECT_FALSE(checkout->ActiveSelf());
    // The image starts opaque and a finished cross-fade leaves it at zero, so full alpha shows
    // that none ran.
    EXPECT_NEAR(fade->color().a, 1.0f, 1e-4f) << "no cross-fade ran";
}

TEST_F(GasStationTest, ACrossFadeOutlivingTheControllerDoesNothing)
{
    ReadyToFill();
    controller->StartFill();
    tank->FillTank(1.0f); // full at once
    // Destroys only the component, with the fade already started; the station and the checkout
    // live on and can be checked afterwards.
    Engine::DestroyImmediate(controller);
    // Runs past the moment, about a second in, at which the swap would have come.
    RunFor(1.5f);
    EXPECT_TRUE(station->ActiveSelf());
    EXPECT_FALSE(checkout->ActiveSelf());
}

TEST_F(GasStationTest, ASecondVisitDrawsANewPriceAndStartsTheLitresAtZero)
{
    ReadyToFill();
    // Leaves room for the second of filling below, about 8 litres, so the tank does not get full
    // and no cross-fade starts.
    tank->CheckFuelLvl(-0.5f);
    controller->StartFill();
    RunFor(1.0f);
    ASSERT_GT(pump->FilledFuelAmount(), 0.0f);
    const int bill = QEV::BufferManager::GetVar<int>("FuelCost", -1);
    ASSERT_GT(bill, 0);

    // Leaves in the middle of filling, so the next visit has to reset a pump that was running.
    GameController::OnGameStateChange.Invoke(GameStates::Runner);
    ReadyToFill();
    EXPECT_EQ(pump->FilledFuelAmount(), 0.0f);
    EXPECT_EQ(pump->_fuelText->text(), "0.00");
    EXPECT_EQ(pump->_moneyText->text(), "0");
    // The new price is checked by its range, not for being different from the first one.
    EXPECT_GE(pump->price, 0.35f);
    EXPECT_LE(pump->price, 0.65f);
    EXPECT_EQ(QEV::BufferManager::GetVar<int>("FuelCost", -1), bill) << "the checkout clears the bill, not the pump";
}

TEST_F(GasStationTest, WithoutATankThePumpPumpsNothing)
{
    // Removes the tank before the visit opens, so the controller and the pump must both cope
    // without one.
    Engine::DestroyImmediate(tank->GetSceneObject());
    ReadyToFill();
    controller->StartFill();
    RunFor(1.0f);
    EXPECT_EQ(pump->FilledFuelAmount(), 0.0f);
    // SetUp removed the variable, so the fallback shows that the pump never wrote a bill, not even
    // zero.
    EXPECT_EQ(QEV::BufferManager::GetVar<int>("FuelCost", -1), -1);
}

TEST_F(GasStationTest, AnEmptyTankOnTheRoadLeadsToTheGasStation)
{
    // The game flow's part: an empty tank ends in the gas station's state.
    tank->OnTankEmpty += [] { GameController::OnGameStateChange.Invoke(GameStates::PetrolStation); };
    // The ride state is what makes the tank drain; no test code lowers the level here.
    GameController::OnGameStateChange.Invoke(GameStates::Runner);
    ASSERT_TRUE(RunUntil([&] { return root->ActiveSelf(); }, 45.0f));
    EXPECT_FLOAT_EQ(tank->GetFuelLevel(), 0.0f);
    EXPECT_EQ(controller->CurrentState(), States::start);
    const float level = tank->GetFuelLevel();
    RunFor(1.0f);
    // Exact equality is meant: the level must not be touched at all during the visit.
    EXPECT_EQ(tank->GetFuelLevel(), level); // no drain at the gas station
}

} // namespace
