// The game flow's rules inside the ride: which warning each cause shows and where it leads,
// the road clearing after a confirm (2 s of real time, wrapping over the spawners), the
// Continue guard, the music pick, the end of the ride with its outro, fades and switch, and the
// timed work that ends with the controller.
#include "RideFlowFixture.h"

#include "media/audio/AudioController.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"
#include "services/ads/SmallBannerLifecycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace RideFlowTest {

namespace {

using Positions = std::vector<int>;

// Plays the ride's flow on the scene that RideFlowFixture builds and follows it through the state
// changes in `states`, the log, the warning on show and the spawners that were cleared. A cause
// raises a warning first; the confirm starts the clearing and the way to the mini-game, and
// Continue leads back to the ride. The end of the ride takes another path, through the bus stops'
// and the cut scene's events to the scene switch. Tests that loop over cases rebuild the scene
// with TearDown and SetUp, and what must be set beforehand is set before Start.
class GameFlowTest : public RideFlowFixture {
protected:
    void SetUp() override
    {
        RideFlowFixture::SetUp();
        StartAds(Ads::AdsBehaviour::None);
        // SetUp also runs between the cases of one test, on the same fixture object, so the
        // counters must go back to 0 here and not just at their declaration.
        wheelBroken = 0;
        patrolStationOn = 0;
        GameController::OnWheelBroken += [this] { ++wheelBroken; };
        GameController::OnPatrolStationOn += [this] { ++patrolStationOn; };
    }

    int wheelBroken { 0 };
    int patrolStationOn { 0 };
};

TEST_F(GameFlowTest, TheSceneStartsByAnnouncingItsStateAndIgnoresTwoLayers)
{
    // Set before Start, so that the announced state is seen to come from this field and not from a
    // fixed first state.
    controller->gameState = GameStates::PetrolStation;
    Start();
    EXPECT_EQ(states, (std::vector<GameStates> { GameStates::PetrolStation }));
    EXPECT_TRUE(log.Contains("QEV Game ► GameController: state PetrolStation"));
    EXPECT_TRUE(Engine::Physics2D::GetIgnoreLayerCollision(0, 13));
    // A neighbouring layer pair serves as the counter-check that collisions are not ignored
    // wholesale.
    EXPECT_FALSE(Engine::Physics2D::GetIgnoreLayerCollision(0, 12));
}

// Each cause: the warning, when OnWheelBroken comes, the state after the confirm and the
// spawners cleared 2 s of real time after it (also at time scale 0).
TEST_F(GameFlowTest, EachCauseShowsItsWarningAndLeadsToItsMiniGame)
{
    struct Case {
        const char* name;
        std::function<void(GameFlowTest&)> cause;
        GameStates warning;
        int wheelBrokenBeforeConfirm;
        int wheelBrokenAfterConfirm;
        int patrolStationOn;
        Positions cleared;
    };
    // The crashes happen on Road3 (position 2); the last road moved ahead is Road4 (position 3).
    const Case cases[] {
        { "barricade", [](GameFlowTest& t) { t.controller->HandleCrash(HitType::Body, RoadType::Road3); },
            GameStates::HoodRepare, 0, 0, 0, { 2, 3 } },
        { "front wheel", [](GameFlowTest& t) { t.controller->HandleCrash(HitType::FrontWheel, RoadType::Road3); },
            GameStates::FrontWheelChange, 0, 1, 0, { 2, 3 } },
        { "rear wheel", [](GameFlowTest& t) { t.controller->HandleCrash(HitType::BackWheel, RoadType::Road3); },
            GameStates::RareWheelChange, 1, 1, 0, { 2, 3 } },
        { "empty tank", [](GameFlowTest& t) { t.tank->CheckFuelLvl(-1.0f); }, GameStates::PetrolStation, 0, 0, 1,
            { 0, 1, 3 } },
        { "gas-station button", [](GameFlowTest& t) { t.gasButton->onClick.Invoke(); }, GameStates::PetrolStation, 0,
            0, 1, { 0, 1, 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start();
        // Makes Road4 the last road moved, which the gas-station causes clear from: positions 3, 0
        // and 1. A crash clears from its own road instead: positions 2 and 3.
        roads[3]->ChangePosition();
        // The spawned objects must be active beforehand, otherwise one that was hidden from the
        // start could pass for a cleared one.
        for (auto* spawner : spawners)
            for (const auto& object : spawner->_gameObjects)
                object->SetActive(true);

        c.cause(*this);
        EXPECT_EQ(Warning(), c.warning);
        EXPECT_EQ(wheelBroken, c.wheelBrokenBeforeConfirm);
        EXPECT_EQ(patrolStationOn, c.patrolStationOn);
        // The warning alone leaves the game in the ride; the state changes after the confirm.
        EXPECT_EQ(controller->gameState, GameStates::Runner);

        Confirm();
        EXPECT_EQ(wheelBroken, c.wheelBrokenAfterConfirm);
        // With game time standing still, the clearing can come only if its 2 s are counted in real
        // time. The checks at 1.9 s and 2.1 s bracket it.
        Engine::Time::SetTimeScale(0.0f);
        RunFor(1.9f);
        EXPECT_TRUE(Cleared().empty()) << "nothing is cleared before 2 s";
        RunFor(0.2f);
        EXPECT_EQ(Cleared(), c.cleared);
        Engine::Time::SetTimeScale(1.0f);
        ASSERT_TRUE(RunUntilState(c.warning));
        // Exactly two entries: the start in the ride and one change, so the mini-game's state is
        // not announced twice.
        EXPECT_EQ(states, (std::vector<GameStates> { GameStates::Runner, c.warning }));
        EXPECT_EQ(wheelBroken, c.wheelBrokenAfterConfirm);
    }
}

TEST_F(GameFlowTest, BothWheelsInOneCheckStartTheRearWheelChangeOnly)
{
    Start();
    // The front wheel is reported first, yet the rear wheel's warning replaces it. Its
    // OnWheelBroken comes at once, and the front wheel's, which would come with the confirm, must
    // not follow: the count stays at 1.
    controller->HandleCrash(HitType::FrontWheel, RoadType::Road1);
    controller->HandleCrash(HitType::BackWheel, RoadType::Road1);
    EXPECT_EQ(Warning(), GameStates::RareWheelChange);
    EXPECT_EQ(wheelBroken, 1);
    Confirm();
    ASSERT_TRUE(RunUntilState(GameStates::RareWheelChange));
    RunFor(1.0f);
    EXPECT_EQ(wheelBroken, 1);
    EXPECT_EQ(states, (std::vector<GameStates> { GameStates::Runner, GameStates::RareWheelChange }));
}

TEST_F(GameFlowTest, ClearingHidesTheSpawnersFromTheRoadOnAndWrapsAround)
{
    struct Case {
        const char* name;
        std::vector<RoadType> spawnerRoads; // the spawners' roads, in order
        bool petrolStation; // HideBarricadesPatrolStation after that road moved, else HideBarricades
        RoadType road;
        Positions cleared;
    };
    const auto R1 = RoadType::Road1, R2 = RoadType::Road2, R3 = RoadType::Road3, R4 = RoadType::Road4;
    // A crash clears two spawners and a stop three, counted from the position of the first spawner
    // with the road and wrapping at the end of the list. Road4 at position 3 gives 3 and 0 for a
    // crash, and 3, 0 and 1 for a stop. In the mixed order Road2 sits at position 3, so 3 and 0
    // are cleared although other roads follow it by number. With two spawners the third step lands
    // on position 1 again, which does no harm.
    const Case cases[] {
        { "a crash on the first road", { R1, R2, R3, R4 }, false, R1, { 0, 1 } },
        { "a crash on the last road wraps", { R1, R2, R3, R4 }, false, R4, { 0, 3 } },
        { "a stop after the third road wraps", { R1, R2, R3, R4 }, true, R3, { 0, 2, 3 } },
        { "a stop after the last road wraps", { R1, R2, R3, R4 }, true, R4, { 0, 1, 3 } },
        { "the spawners' order counts, not their roads", { R3, R1, R4, R2 }, false, R2, { 0, 3 } },
        { "no spawner has the road", { R1, R2, R3, R3 }, false, R4, {} },
        { "no spawner has the last moved road", { R1, R2, R3, R3 }, true, R4, {} },
        { "two spawners", { R1, R2 }, true, R2, { 0, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The list is rebuilt before Start so that the controller works with the case's order and
        // length from the beginning.
        controller->_spawners.clear();
        for (size_t i = 0; i < c.spawnerRoads.size(); ++i) {
            spawners[i]->_roadType = c.spawnerRoads[i];
            controller->_spawners.push_back(spawners[i]);
        }
        Start();
        if (c.petrolStation) {
            // Despite its name, this call records the road as the last one moved, and
            // HideBarricadesPatrolStation then starts from it.
            controller->GetPreviousRoadType(c.road);
            controller->HideBarricadesPatrolStation();
        } else {
            controller->HideBarricades(c.road);
        }
        EXPECT_EQ(Cleared(), c.cleared);
        // The log line must appear exactly in the cases that clear nothing, and be absent from the
        // others.
        EXPECT_EQ(log.Contains("QEV Game ► GameController: no spawner has road " + std::string(EnumNames::Name(c.road))
                      + "; nothing is cleared"),
            c.cleared.empty());
    }
}

TEST_F(GameFlowTest, ContinueReturnsToTheRideOnlyFromAWheelChangeOrTheGasStation)
{
    struct Case {
        GameStates state;
        bool returns;
    };
    const Case cases[] {
        { GameStates::Runner, false },
        { GameStates::HoodRepare, false },
        { GameStates::FrontWheelChange, true },
        { GameStates::RareWheelChange, true },
        { GameStates::PetrolStation, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumNames::Name(c.state)));
        TearDown();
        SetUp();
        AdsManager::SetBannerLifecycle(std::make_unique<ADS::SmallBannerLifecycle>());
        controller->gameState = c.state;
        Start();
        // Switches the ride's controls off first, so that finding them active afterwards shows
        // that Continue brought them back.
        canvas->DeactivateCanvas();
        controller->Continue();
        // The banner is forced visible in the refused cases too, so this step does not depend on
        // the state.
        EXPECT_EQ(AdsManager::bannerLifecycle()->visibleByAPI, ADS::Core::BaseBannerLifecycle::ForcedShown);
        EXPECT_EQ(controls->ActiveSelf(), c.returns);
        EXPECT_EQ(SceneLoaderBase::IsLoadingLevel(), c.returns);
        RunFor(2.0f);
        EXPECT_EQ(states.back(), c.returns ? GameStates::Runner : c.state);
        // The last state alone would not tell a refusal in the ride from a return to it; the count
        // does, with 2 entries for a return and 1 for a refusal.
        EXPECT_EQ(states.size(), c.returns ? 2u : 1u);
    }
}

TEST_F(GameFlowTest, TheMusicIsOneOfTheSevenTracks)
{
    Start();
    std::set<int> tracks;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Fixed seeds make the picks repeatable, and 200 of them give each track ample chance to
        // come up.
        Engine::Random::Seed(seed);
        controller->PlayRandomMusic();
        int playing = 0;
        // Looks one past the last track, so that a pick of "Music8" would be caught. If nothing
        // plays, `playing` stays 0 and spoils the set compared at the end.
        for (int track = 1; track <= 8; ++track) {
            if (AudioController::IsSoundPlaying("Music" + std::to_string(track), StreamGroup::MUSIC)) {
                EXPECT_EQ(playing, 0) << "one track at a time";
                playing = track;
            }
        }
        tracks.insert(playing);
    }
    EXPECT_EQ(tracks, (std::set<int> { 1, 2, 3, 4, 5, 6, 7 }));
}

TEST_F(GameFlowTest, TheEndOfTheRidePlaysTheOutroFadesToTheCutSceneAndSwitchesToCleanBus)
{
    // The outro's clips are the built-in ones: "dl-45" lasts 3 s, "dl-46" 2.8 s.
    sounds->AddSound(std::make_shared<Engine::AudioClip>("dl-1x", 5.0f, 8000), true);
    Start();
    // Five seconds long, so if it falls silent right after the event it was stopped and did not
    // just run out.
    AudioController::PlaySound("dl-1x", StreamGroup::VOICE);

    busStops->OnCutScene.Invoke();
    EXPECT_FALSE(AudioController::IsSoundPlaying("dl-1x", StreamGroup::VOICE)) << "the voice stops first";
    Tick(); // a queue starts its first clip on the next frame
    EXPECT_TRUE(AudioController::IsSoundPlaying("dl-45", StreamGroup::VOICE));
    RunFor(1.4f);
    EXPECT_GT(fade->color().a, 0.0f);
    EXPECT_LT(fade->color().a, 1.0f);
    const std::string begins = "QEV Game ► GameController: the cut scene begins";
    EXPECT_FALSE(log.Contains(begins));
    // This reaches 2.05 s after the event. The fade had not finished at 1.4 s, so the screen turns
    // black between the two checks.
    RunFor(0.65f);
    EXPECT_TRUE(log.Contains(begins)) << "the cut scene begins once the screen is black";
    EXPECT_LT(fade->color().a, 1.0f) << "and the fade goes back at once";
    // About 4.2 s have passed since the event: "dl-45" ended at 3 s and "dl-46" runs until 5.8 s,
    // so the second clip must be playing now.
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(fade->color().a, 0.0f);
    EXPECT_TRUE(AudioController::IsSoundPlaying("dl-46", StreamGroup::VOICE)) << "the queue goes on";

    cutScene->OnEndScene.Invoke();
    ASSERT_TRUE(SceneLoaderBase::GetTransitionHandler());
    EXPECT_EQ(SceneLoaderBase::GetTransitionHandler()->target_scene, "CleanBus");
    EXPECT_FLOAT_EQ(SceneLoaderBase::GetTransitionHandler()->fade_in_duration, SceneLoaderBase::transition_duration());
    // The checks above cover the requested transition; this one waits for the scene to really
    // change, with 10 s as the limit.
    ASSERT_TRUE(RunUntil([] { return SceneLoader::GetCurrentScene() == Scenes::CleanBus; }, 10.0f));
}

TEST_F(GameFlowTest, TheClearingAndTheCutSceneFadesEndWithTheController)
{
    Start();
    controller->HandleCrash(HitType::Body, RoadType::Road1);
    // The confirm starts the 2 s wait for the clearing and the next line starts the fade. After 1
    // s both are still under way, which is the moment the controller has to be destroyed.
    Confirm();
    busStops->OnCutScene.Invoke();
    RunFor(1.0f);
    const float alpha = fade->color().a;
    ASSERT_GT(alpha, 0.0f);
    Engine::DestroyImmediate(controller->GetSceneObject());

    // Long enough for both the clearing and the fade to have finished had they outlived the
    // controller.
    RunFor(4.0f);
    EXPECT_TRUE(Cleared().empty()) << "no clearing after the controller is gone";
    EXPECT_FLOAT_EQ(fade->color().a, alpha) << "the fade stopped with it";
    EXPECT_FALSE(log.Contains("GameController: the cut scene begins"));
}

} // namespace

} // namespace RideFlowTest
