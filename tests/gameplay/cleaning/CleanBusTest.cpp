// The cleaning scene's controller: the stored layout decides which dirt shows, the bar follows
// the clean share, the pay-out happens once per stored layout however often the scene is
// played, and the end runs its timeline; the instance, the hint and the end die with the scene.
#include "gameplay/cleaning/CleanBus.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Library.h"
#include "tests/gameplay/cleaning/CleaningSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CleaningTests::CleaningTest;
using Engine::Preferences;

// Marks every active item clean and recounts, as the last drop or wipe would.
void CleanEverything(CleanBus& cleaning)
{
    for (const auto* list : { &cleaning._earth, &cleaning._window }) {
        for (const auto& item : *list) {
            if (item->ActiveSelf())
                item->GetComponent<Dirt>()->isClean = true;
        }
    }
    cleaning.TestWin();
}

TEST_F(CleaningTest, TheStoredLayoutShowsItsSlotsWithTheirTypesAndAMissingKeyShowsTypeZero)
{
    Preferences::SetInt("ea0", 0);
    Preferences::SetInt("et0", 7);
    Preferences::SetInt("ea1", 1); // absent
    Preferences::SetInt("et1", 3);
    // Litter slot 2 was never written: shown, type 0.
    Preferences::SetInt("wa0", 0);
    Preferences::SetInt("wt0", 16);
    Preferences::SetInt("wa1", 0);
    Preferences::SetInt("wt1", 40); // no picture for it
    LoadScene();
    Tick();

    struct Case {
        Engine::SceneObject* item;
        bool shown;
        int type;
        bool window;
    };
    const Case cases[] {
        { litter[0], true, 7, false },
        { litter[1], false, 3, false },
        { litter[2], true, 0, false },
        { windows[0], true, 16, true },
        { windows[1], true, 40, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->name());
        EXPECT_EQ(c.item->ActiveSelf(), c.shown);
        const Dirt* dirt = DirtOf(c.item);
        EXPECT_EQ(dirt->_type, c.type);
        EXPECT_EQ(dirt->isWindow(), c.window);
    }
    EXPECT_EQ(DirtOf(litter[0])->_sprite->sprite()->name(), "Dirt7");
    EXPECT_EQ(DirtOf(windows[0])->_sprite->sprite()->name(), "Dirt16");
    EXPECT_TRUE(log.Contains("no picture for the dirt type 40"));
    EXPECT_EQ(cleaning->_activeDirt.size(), 2u) << "the shown litter waits for the hint";
}

TEST_F(CleaningTest, TheBarShowsTheCleanShareAndIsFullWhenNothingIsActive)
{
    struct Case {
        int count;
        int clean;
        float fill;
    };
    for (const Case& c : { Case { 4, 0, 0.025f }, Case { 4, 2, 0.5125f }, Case { 4, 4, 1.0f }, Case { 1, 1, 1.0f },
             Case { 0, 0, 1.0f } }) {
        const float fill = CleanBus::ProgressFill(c.count, c.clean);
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_FLOAT_EQ(fill, c.fill) << c.count << " " << c.clean;
    }

    StoreLayout(true, true);
    LoadScene();
    Tick();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.025f);
    DirtOf(litter[0])->isClean = true;
    cleaning->TestWin();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.975f / 5.0f + 0.025f);
}

// With "money" 10 and "posible_money" 7 the clean bus pays 17 and counts the ride; later
// recounts, a replay of the same layout (a reloaded scene) and a second controller pay nothing
// more, and a new layout (the paid mark removed) pays again.
TEST_F(CleaningTest, AStoredLayoutPaysOnceHoweverOftenTheSceneIsPlayed)
{
    Preferences::SetInt("money", 10);
    Preferences::SetInt("posible_money", 7);
    Preferences::SetInt("number_game", 2);
    StoreLayout(true, true);
    LoadScene();
    Tick();
    EXPECT_EQ(Preferences::GetInt("money"), 10) << "nothing is clean yet";

    CleanEverything(*cleaning);
    EXPECT_EQ(Preferences::GetInt("money"), 17);
    EXPECT_EQ(Preferences::GetInt("number_game"), 3);
    EXPECT_EQ(Preferences::GetInt(CleanBus::PaidKey), 1);
    cleaning->TestWin();
    cleaning->TestWin();
    EXPECT_EQ(Preferences::GetInt("money"), 17);
    EXPECT_EQ(Preferences::GetInt("number_game"), 3);

    // The scene again with the same stored layout.
    LoadScene();
    Tick();
    CleanEverything(*cleaning);
    EXPECT_EQ(Preferences::GetInt("money"), 17) << "a replayed layout does not pay again";
    EXPECT_EQ(Preferences::GetInt("number_game"), 3);
    EXPECT_TRUE(log.Contains("CleanBus: this dirt layout has been paid already"));
    RunFor(2.5f);
    EXPECT_TRUE(cutSceneParent->ActiveSelf()) << "the end plays all the same";

    Preferences::DeleteKey(CleanBus::PaidKey); // what the cut scene does with a new layout
    LoadScene();
    Tick();
    CleanEverything(*cleaning);
    EXPECT_EQ(Preferences::GetInt("money"), 24);
    EXPECT_EQ(Preferences::GetInt("number_game"), 4);
}

TEST_F(CleaningTest, ALayoutWithoutDirtPaysAtTheStartAndWithoutLitterTheSpongeComesAtOnce)
{
    Preferences::SetInt("posible_money", 5);
    StoreLayout(false, false);
    LoadScene();
    Tick();
    EXPECT_EQ(Preferences::GetInt("money"), 5) << "paid from the start hook";
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);

    Preferences::DeleteKey(CleanBus::PaidKey);
    StoreLayout(false, true);
    LoadScene();
    Tick();
    EXPECT_EQ(Preferences::GetInt("money"), 5) << "the windows are still dirty";
    RunFor(0.9f);
    EXPECT_GT(trashPoint->localPosition().x, 0.0f) << "the bin is still coming in";
    EXPECT_FLOAT_EQ(spongePoint->localPosition().x, 100.0f);
    RunFor(1.2f); // 1 s, then the 1 s slides
    EXPECT_FLOAT_EQ(trashPoint->localPosition().x, -100.0f) << "the bin has left";
    EXPECT_FLOAT_EQ(spongePoint->localPosition().x, -146.0f) << "the sponge has come";
    EXPECT_TRUE(sponge->_scaleSequence.IsActive()) << "and pulses";
}

// The controller is reachable while it lives only; a later one takes over once it is gone.
TEST_F(CleaningTest, TheInstanceNeverPointsIntoAnUnloadedScene)
{
    StoreLayout(true, true);
    CleanBus* first = LoadScene();
    EXPECT_EQ(CleanBus::Instance(), first);
    Engine::SceneObject::Create("Second")->AddComponent<CleanBus>();
    EXPECT_EQ(CleanBus::Instance(), first) << "the first live one stays";

    Engine::SceneManager::LoadSceneNow("Empty");
    Tick();
    EXPECT_EQ(CleanBus::Instance(), nullptr);
    CleanBus* next = LoadScene();
    EXPECT_EQ(CleanBus::Instance(), next);
}

// The end after the last item: +1 s the fade darkens (1 s), the destination's cut scene shows
// and the fade clears to 0.3 (1 s); then the celebration, Next at once (or 5 s later with the
// double button), "dl-47" 2 s later, the coins pop 3 s later and count up to the earnings.
TEST_F(CleaningTest, TheEndShowsTheDestinationTheButtonsAndCountsTheEarningsUp)
{
    Preferences::SetInt("posible_money", 12);
    Preferences::SetInt("LocationIndex", 2);
    StoreLayout(true, true);
    for (bool withDoubleButton : { false, true }) {
        SCOPED_TRACE(withDoubleButton);
        withDouble = withDoubleButton;
        Preferences::DeleteKey(CleanBus::PaidKey);
        LoadScene();
        Tick();
        sounds->played.clear();
        CleanEverything(*cleaning);
        RunFor(0.95f);
        EXPECT_FLOAT_EQ(fade->color().a, 0.0f);
        RunFor(1.1f);
        EXPECT_TRUE(cutSceneParent->ActiveSelf());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cutScenes[static_cast<size_t>(i)]->ActiveSelf(), i == 2) << i;
        EXPECT_FALSE(next->ActiveSelf());
        RunFor(1.0f);
        EXPECT_NEAR(fade->color().a, 0.3f, 1e-4f);
        EXPECT_EQ(next->ActiveSelf(), !withDoubleButton);
        if (withDoubleButton) {
            EXPECT_TRUE(doubleButton->ActiveSelf());
        }
        EXPECT_FALSE(Played("dl-47"));
        RunFor(2.05f);
        EXPECT_TRUE(Played("dl-47"));
        EXPECT_EQ(money->text(), "");
        RunFor(1.3f); // the pop (0.25 s) and 13 steps of 0.01 s
        EXPECT_NEAR(pop->GetTransform()->localScale().x, 0.9f, 1e-4f);
        EXPECT_EQ(money->text(), "12");
        RunFor(2.0f);
        EXPECT_TRUE(next->ActiveSelf());
    }
}

TEST_F(CleaningTest, WithoutEarningsTheCountUpShowsOnlyZero)
{
    StoreLayout(false, false);
    std::vector<std::string> shown;
    LoadScene();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Tick();
        if (shown.empty() ? !money->text().empty() : money->text() != shown.back())
            shown.push_back(money->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "0" }));
}

TEST_F(CleaningTest, ALocationIndexOutsideTheCutScenesIsLoggedAndShowsNone)
{
    StoreLayout(false, false);
    for (int location : { -1, 3, 1000 }) {
        SCOPED_TRACE(location);
        Preferences::SetInt("LocationIndex", location);
        LoadScene();
        RunFor(5.0f);
        EXPECT_TRUE(log.Contains("CleanBus: no cut scene for the location index " + std::to_string(location)));
        for (auto* cutScene : cutScenes)
            EXPECT_FALSE(cutScene->ActiveSelf());
        EXPECT_TRUE(next->ActiveSelf()) << "the end goes on";
    }
}

// The hint's endless pulse, the end's delayed calls and the count-up all stop with the scene.
TEST_F(CleaningTest, TheHintAndTheEndDieWithTheScene)
{
    Preferences::SetInt("posible_money", 1000);
    StoreLayout(true, true);
    LoadScene();
    RunFor(5.5f);
    ASSERT_TRUE(cleaning->isPauseTutorial) << "the hint pulses";
    Engine::Vector3 pulsing = litter[0]->GetTransform()->localScale();
    EXPECT_NE(pulsing.x, 1.0f);
    CleanEverything(*cleaning);
    RunFor(6.5f); // the count-up of 1001 steps runs for 10 s
    ASSERT_NE(money->text(), "");
    ASSERT_NE(money->text(), "1000");
    EXPECT_GT(Tween::Library::TotalActive(), 0);

    Engine::SceneManager::LoadSceneNow("Empty");
    Tick();
    EXPECT_EQ(Tween::Library::TotalActive(), 0);
}

} // namespace
