// The game flow's hand-over to a mini-game and back under the real scene loader and ads
// manager: the bus restarting once the interstitial has closed (shown, failed or not ready), the
// grace timer after a hood repair turning on at that close, a hand-over's close never restarting
// the bus, interstitial closes after the ride that no longer reach the controller, and a
// hand-over asked for while another switch runs.
#include "RideFlowFixture.h"

#include "core/ads/AdsInterop.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/HoodController.h"
#include "gameplay/ride/WheelChangeController.h"

#include <gtest/gtest.h>

namespace RideFlowTest {

namespace {

using Strings = std::vector<std::string>;

class HandOverTest : public RideFlowFixture {
protected:
    std::string Bus() const { return tank->IsMoving() ? "bus moving" : "bus standing"; }
    std::string Grace() const { return crash->IsCrashTimerOn() ? "grace on" : "grace off"; }

    // A barricade hit with the bus stopped, confirmed, until the hood repair is on.
    void HandOverToHoodRepair()
    {
        bus->Stop();
        controller->HandleCrash(HitType::Body, RoadType::Road2);
        Confirm();
        ASSERT_TRUE(RunUntilState(GameStates::HoodRepare));
        ASSERT_TRUE(RunUntilIdle());
        RunFor(0.2f); // a close queued for the next frame has come
        canvas->DeactivateCanvas(); // as the mini-game does
    }
};

TEST_F(HandOverTest, AfterAHoodRepairTheBusAndTheGraceStartWhenTheInterstitialHasClosed)
{
    struct Case {
        const char* name;
        Ads::AdsBehaviour ads;
        Strings order;
    };
    const Case cases[] {
        { "the interstitial shows", Ads::AdsBehaviour::Fill,
            { "dark: bus standing, grace off", "ad visible: bus standing, grace off", "closed: bus moving, grace on",
                "state Runner: bus moving" } },
        { "none is ready", Ads::AdsBehaviour::None,
            { "dark: bus standing, grace off", "closed: bus moving, grace on", "state Runner: bus moving" } },
        // A failed show frees the screen before its close is raised: the state comes first.
        { "the show fails", Ads::AdsBehaviour::Fail,
            { "dark: bus standing, grace off", "ad visible: bus standing, grace off", "state Runner: bus standing",
                "closed: bus moving, grace on" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartAds(c.ads);
        Start();
        HandOverToHoodRepair();
        ASSERT_EQ(Bus(), "bus standing") << "the hand-over's close does not start the bus";

        Strings order;
        HoodController::OnCompleteMiniGane.Invoke();
        EXPECT_TRUE(controls->ActiveSelf()) << "the canvas shows at once";
        EXPECT_EQ(controller->gameState, GameStates::HoodRepare) << "the state waits for the dark screen";
        // Subscribed after the controller's handlers, so these see what they did.
        AdsManager::OnInterstitialClosed() += [&] { order.push_back("closed: " + Bus() + ", " + Grace()); };
        SceneLoaderBase::OnScreenObscured() += [&] { order.push_back("dark: " + Bus() + ", " + Grace()); };
        ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() += [&](bool visible) {
            if (visible)
                order.push_back("ad visible: " + Bus() + ", " + Grace());
        };
        GameController::OnGameStateChange += [&](GameStates state) {
            order.push_back("state " + std::string(EnumNames::Name(state)) + ": " + Bus());
        };
        ASSERT_TRUE(RunUntilState(GameStates::Runner));
        ASSERT_TRUE(RunUntil([] { return !ADS::Core::AdsInterop::isFullscreenAdVisible(); }, 5.0f));
        RunFor(0.2f);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(states, (std::vector<GameStates> { GameStates::Runner, GameStates::HoodRepare, GameStates::Runner }));
        EXPECT_TRUE(log.Contains("QEV Game ► GameController: state HoodRepare"));
        EXPECT_TRUE(log.Contains("QEV Game ► GameController: state Runner"));
    }
}

TEST_F(HandOverTest, EachHandOverDropsTheRestartSoTwoReturnsStartTheBusOnlyAtTheirOwnCloses)
{
    StartAds(Ads::AdsBehaviour::None);
    Start();
    const int baseline = AdsManager::OnInterstitialClosed().Count();

    bus->Stop();
    controller->HandleCrash(HitType::FrontWheel, RoadType::Road1);
    Confirm();
    ASSERT_TRUE(RunUntilState(GameStates::FrontWheelChange));
    WheelChangeController::OnWheelChangeCOmplete.Invoke();
    ASSERT_TRUE(RunUntilState(GameStates::Runner));
    RunFor(0.2f);
    ASSERT_TRUE(tank->IsMoving());
    EXPECT_EQ(AdsManager::OnInterstitialClosed().Count(), baseline + 1) << "the restart stays until the next hand-over";

    // The second visit: its hand-over removes the first return's restart before its own close.
    bus->Stop();
    controller->PatrolStation();
    Confirm();
    EXPECT_EQ(AdsManager::OnInterstitialClosed().Count(), baseline);
    ASSERT_TRUE(RunUntilState(GameStates::PetrolStation));
    ASSERT_TRUE(RunUntilIdle());
    RunFor(0.2f);
    EXPECT_FALSE(tank->IsMoving()) << "the close of a hand-over leaves the bus standing";

    GasStationController::OnGotoPlayground.Invoke();
    EXPECT_EQ(AdsManager::OnInterstitialClosed().Count(), baseline + 1) << "one restart however many returns";
    ASSERT_TRUE(RunUntilState(GameStates::Runner));
    RunFor(0.2f);
    EXPECT_TRUE(tank->IsMoving());
    EXPECT_FALSE(crash->IsCrashTimerOn()) << "only a hood repair brings the grace";
}

TEST_F(HandOverTest, InterstitialClosesAfterTheRideNeverReachTheController)
{
    StartAds(Ads::AdsBehaviour::None);
    Start();
    const int baseline = AdsManager::OnInterstitialClosed().Count();
    HandOverToHoodRepair();
    HoodController::OnCompleteMiniGane.Invoke();
    ASSERT_TRUE(RunUntilState(GameStates::Runner));
    RunFor(0.2f);
    ASSERT_EQ(AdsManager::OnInterstitialClosed().Count(), baseline + 2);

    // Disabled: the handlers are gone, a later close changes nothing.
    bus->Stop();
    crash->SetIsCrashTimerOn(false);
    controller->SetEnabled(false);
    EXPECT_EQ(AdsManager::OnInterstitialClosed().Count(), baseline);
    AdsManager::ShowInterstitial();
    RunFor(0.2f);
    EXPECT_FALSE(tank->IsMoving());
    EXPECT_FALSE(crash->IsCrashTimerOn());

    // The ride scene ends; an interstitial in the next scene finds no handler of it.
    controller->SetEnabled(true);
    HandOverToHoodRepair();
    HoodController::OnCompleteMiniGane.Invoke();
    ASSERT_TRUE(RunUntilState(GameStates::Runner));
    controller->SwitchToCleanBusScene();
    ASSERT_TRUE(RunUntil([] { return SceneLoader::GetCurrentScene() == Scenes::CleanBus; }, 10.0f));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(AdsManager::OnInterstitialClosed().Count(), baseline);
    AdsManager::ShowInterstitial();
    RunFor(0.2f);
}

TEST_F(HandOverTest, AMiniGameThatEndsAsItStartsHandsStraightBack)
{
    StartAds(Ads::AdsBehaviour::None);
    Start();
    GameController::OnGameStateChange += [](GameStates state) {
        if (state == GameStates::RareWheelChange)
            WheelChangeController::OnWheelChangeCOmplete.Invoke();
    };
    bus->Stop();
    controller->HandleCrash(HitType::BackWheel, RoadType::Road4);
    Confirm();
    ASSERT_TRUE(RunUntilState(GameStates::RareWheelChange));
    ASSERT_TRUE(RunUntilState(GameStates::Runner));
    RunFor(0.2f);
    EXPECT_EQ(states, (std::vector<GameStates> { GameStates::Runner, GameStates::RareWheelChange, GameStates::Runner }));
    EXPECT_TRUE(tank->IsMoving());
    EXPECT_FALSE(log.Contains("waits until it ends")) << "the loader is free when the state changes";
}

TEST_F(HandOverTest, AHandOverAskedForDuringAnotherSwitchWaitsForItAndThenRuns)
{
    StartAds(Ads::AdsBehaviour::None);
    Start();
    bus->Stop();
    controller->HandleCrash(HitType::Body, RoadType::Road1);
    SceneLoader::SimulateTransition({}, true, 0.3f); // another party's switch
    Confirm();
    EXPECT_TRUE(log.Contains(
        "QEV Game ► GameController: a scene switch is running; the hand-over to HoodRepare waits until it ends"));
    ASSERT_TRUE(RunUntilState(GameStates::HoodRepare));

    // A return that waits starts the bus at its own close, not at the close of the switch it
    // waited for.
    ASSERT_TRUE(RunUntilIdle());
    RunFor(0.2f);
    SceneLoader::SimulateTransition({}, true, 0.3f);
    bool standingAtForeignClose = false;
    auto token = AdsManager::OnInterstitialClosed() += [&] { standingAtForeignClose = !tank->IsMoving(); };
    WheelChangeController::OnWheelChangeCOmplete.Invoke();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(standingAtForeignClose);
    AdsManager::OnInterstitialClosed() -= token;
    ASSERT_TRUE(RunUntilState(GameStates::Runner));
    RunFor(0.2f);
    EXPECT_TRUE(tank->IsMoving());
}

} // namespace

} // namespace RideFlowTest
