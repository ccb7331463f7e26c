// The ride's fuel tank: the level arithmetic with its extra fifth and its events, the drain while
// the bus drives, the announcement after an enable, the instance, and the answering event the
// pump asks the tank through.
#include "gameplay/GameplayRegistration.h"
#include "gameplay/ride/AnswerEvent.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GameController.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameStates = GameController::GameStates;

// Runs a real FuelTankController on its own scene object and compares its level with the names its
// events append to `heard`, in the order they come. SetUp subscribes to the static events and to
// the tank's own OnTankEmpty, while `lastLevel` keeps the value last announced. StartAt puts the
// tank at a chosen level between steps. Direct calls test the arithmetic, and running frames test
// the drain and the announcement after the enable.
class FuelTankTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        tank = Engine::SceneObject::Create("Tank")->AddComponent<FuelTankController>();
        FuelTankController::OnTankFull += [this] { heard.push_back("full"); };
        FuelTankController::OnTankAboveMinLvl += [this] { heard.push_back("above"); };
        FuelTankController::OnTankBelowMinLvl += [this] { heard.push_back("below"); };
        FuelTankController::OnTankLvlChange += [this](float level) { lastLevel = level; };
        tank->OnTankEmpty += [this] { heard.push_back("empty"); };
    }

    // Brings the level to `level` and forgets the events that took it there.
    void StartAt(float level)
    {
        // CheckFuelLvl takes a change, not a target, so the difference to the present level is
        // passed. The move can raise events of its own, which is why `heard` is emptied after it
        // and not before.
        tank->CheckFuelLvl(level - tank->GetFuelLevel());
        heard.clear();
    }

    FuelTankController* tank { nullptr };
    std::vector<std::string> heard;
    float lastLevel { -1.0f };
};

TEST_F(FuelTankTest, EachChangeMovesTheLevelAndRaisesItsEvents)
{
    enum class Op { Waste, Fill };
    struct Case {
        const char* name;
        float start;
        Op op;
        float amount;
        float level;
        std::vector<std::string> events;
    };
    // WasteFuel first applies a fifth of the amount, then the amount itself, and a crossing of the
    // middle is announced only for the second step. Wasting 0.01 from 0.505 goes to 0.503, then
    // 0.493, and reports "below". Wasting 0.03 goes to 0.499 first, so the second step, to 0.469,
    // crosses nothing. A negative amount adds fuel the same way: 0.45 goes to 0.476, then 0.606.
    // FillTank has no extra fifth, so 0.495 plus 0.01 is 0.505.
    const Case cases[] {
        { "drain crossing after the first fifth", 0.505f, Op::Waste, 0.01f, 0.493f, { "below" } },
        { "first fifth alone crosses: no event", 0.505f, Op::Waste, 0.03f, 0.469f, {} },
        { "canister crossing upwards", 0.45f, Op::Waste, -0.13f, 0.606f, { "above" } },
        { "canister whose first fifth crosses: no event", 0.49f, Op::Waste, -0.13f, 0.646f, {} },
        { "canister tops the tank up", 0.9f, Op::Waste, -0.13f, 1.0f, { "full" } },
        { "pump crossing upwards", 0.495f, Op::Fill, 0.01f, 0.505f, { "above" } },
        { "drain to empty is clamped", 0.001f, Op::Waste, 0.01f, 0.0f, { "empty" } },
        { "pump on a full tank", 1.0f, Op::Fill, 0.01f, 1.0f, { "full" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.start);
        if (c.op == Op::Waste)
            tank->WasteFuel(c.amount);
        else
            tank->FillTank(c.amount);
        EXPECT_NEAR(tank->GetFuelLevel(), c.level, 1e-5f);
        EXPECT_NEAR(lastLevel, c.level, 1e-5f);
        EXPECT_EQ(heard, c.events);
        StartAt(0.7f); // leaves the empty flag cleared for the next case
    }
}

TEST_F(FuelTankTest, TheTankReportsEmptyOnceUntilItHoldsFuelAgain)
{
    StartAt(0.001f);
    tank->WasteFuel(0.01f);
    // The tank is already at 0, so this second drain must stay silent.
    tank->WasteFuel(0.01f);
    EXPECT_EQ(heard, (std::vector<std::string> { "empty" }));
    // Adds 0.13 and its fifth, 0.156 in all, which is enough to arm the report again but stays
    // under the middle, so no "above" is heard. The next drain takes 0.6 and empties the tank.
    tank->WasteFuel(-0.13f);
    tank->WasteFuel(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string> { "empty", "empty" }));
    EXPECT_FLOAT_EQ(tank->GetFuelLevel(), 0.0f);
}

TEST_F(FuelTankTest, ThePumpAnswersWhetherTheTankTakesMore)
{
    StartAt(0.95f);
    // 0.95 plus 0.04 is 0.99, so there is still room. The next 0.04 would reach 1.03; the level is
    // held at 1 and the answer turns false.
    EXPECT_TRUE(tank->FillTank(0.04f));
    EXPECT_FALSE(tank->FillTank(0.04f));
    EXPECT_FLOAT_EQ(tank->GetFuelLevel(), 1.0f);
}

TEST_F(FuelTankTest, TheEnabledTankAnnouncesAFullTankAtTheEndOfTheFrame)
{
    // SetUp has enabled the tank but no frame has run, so nothing has been announced yet.
    EXPECT_TRUE(heard.empty());
    GameController::OnGameStateChange.Invoke(GameStates::PetrolStation); // no drain in this frame
    Tick();
    EXPECT_EQ(heard, (std::vector<std::string> { "full" }));
    EXPECT_FLOAT_EQ(lastLevel, 1.0f);
}

TEST_F(FuelTankTest, TheTankDrainsOnlyWhileTheBusDrivesInTheRide)
{
    struct Case {
        const char* name;
        GameStates state;
        bool moving;
        float level; // after 10 s
    };
    const Case cases[] {
        { "driving", GameStates::Runner, true, 1.0f - 0.024f * 10.0f },
        { "standing", GameStates::Runner, false, 1.0f },
        { "at the gas station", GameStates::PetrolStation, true, 1.0f },
        { "changing a wheel", GameStates::FrontWheelChange, true, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refills the tank, since the driving case leaves it at 0.76 and the later cases expect a
        // level of 1.
        tank->Init();
        GameController::OnGameStateChange.Invoke(c.state);
        tank->SetIsMoving(c.moving);
        RunFor(10.0f);
        EXPECT_NEAR(tank->GetFuelLevel(), c.level, 1e-3f);
    }
}

TEST_F(FuelTankTest, AFullTankRunsEmptyAfterAboutFortyTwoSecondsOfDriving)
{
    int empties = 0;
    tank->OnTankEmpty += [&] { ++empties; };
    // At 0.024 a second a full tank lasts 1 / 0.024, about 41.7 s, which lies between these 41 s
    // and the 42.5 s allowed below. A fresh tank drains without being told the state or that the
    // bus moves.
    RunFor(41.0f);
    EXPECT_EQ(empties, 0);
    EXPECT_TRUE(RunUntil([&] { return empties > 0; }, 1.5f));
    RunFor(2.0f);
    EXPECT_EQ(empties, 1);
}

TEST_F(FuelTankTest, TheFirstLiveTankIsTheInstance)
{
    EXPECT_EQ(FuelTankController::Instance.Get(), tank);
    auto* second = Engine::SceneObject::Create("Second")->AddComponent<FuelTankController>();
    EXPECT_EQ(FuelTankController::Instance.Get(), tank);
    Engine::DestroyImmediate(tank->GetSceneObject());
    // The second tank still lives but does not inherit the instance; the one created next takes
    // it.
    EXPECT_EQ(FuelTankController::Instance.Get(), nullptr);
    auto* third = Engine::SceneObject::Create("Third")->AddComponent<FuelTankController>();
    EXPECT_EQ(FuelTankController::Instance.Get(), third);
    (void)second;
}

// A component that answers a fixed value when asked.
class Answerer : public Engine::Component {
public:
    explicit Answerer(bool answer)
        : _answer(answer)
    {
    }
    bool Answer(float) { return _answer; }

private:
    bool _answer;
};

TEST_F(FuelTankTest, AnAnsweringEventAnswersTheLastLiveHandlerElseTheFallback)
{
    QEV::AnswerEvent<bool(float)> event;
    // The first argument is the fallback, returned when no handler is connected. Further down it
    // is the opposite of the answer expected from a live handler, so the two cannot be confused.
    EXPECT_TRUE(event.Invoke(true, 0.1f));
    EXPECT_FALSE(event.HasListeners());

    auto* yes = Engine::SceneObject::Create("Yes")->AddComponent<Answerer>(true);
    auto* no = Engine::SceneObject::Create("No")->AddComponent<Answerer>(false);
    QEV::Connection first = event.Connect(yes, &Answerer::Answer);
    QEV::Connection second = event.Connect(no, &Answerer::Answer);
    EXPECT_FALSE(event.Invoke(true, 0.1f));

    Engine::DestroyImmediate(no->GetSceneObject());
    // Destroying a component drops its handler without a disconnect, and the earlier handler
    // answers again.
    EXPECT_EQ(event.Count(), 1);
    EXPECT_TRUE(event.Invoke(false, 0.1f));

    first.Disconnect();
    EXPECT_FALSE(event.HasListeners());
    EXPECT_FALSE(event.Invoke(false, 0.1f));
}

} // namespace
