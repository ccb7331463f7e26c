// Litter dragged into the bin and window dirt wiped with the sponge, through touches, the
// pointer and the trigger colliders of the scene.
#include "gameplay/cleaning/CleanBus.h"
#include "platform/tween/Library.h"
#include "tests/gameplay/cleaning/CleaningSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using CleaningTests::CleaningTest;

constexpr Engine::Vector2 BinAt { -6.0f, -3.5f };
// Clear of every other collider: the nearest litter slot is 2.5 units away, and the windows and
// the bin are farther still.
constexpr Engine::Vector2 Nowhere { 0.0f, 1.5f };

class DirtAndSpongeTest : public CleaningTest {
protected:
    void SetUp() override
    {
        // The layout must be stored before the scene is loaded, and the wait must outlast the
        // bin's slide of 1 s; until then `BinAt` is not where the bin is.
        CleaningTest::SetUp();
        StoreLayout(true, true);
        LoadScene();
        RunFor(1.2f); // the bin has come in
    }
};

TEST_F(DirtAndSpongeTest, LitterDroppedOutsideTheBinSlidesBackAndLitterOnTheBinIsCleanedAtOnce)
{
    Engine::SceneObject* item = litter[1];
    const Engine::Vector3 home = item->GetTransform()->position();
    DragTo(item, Nowhere);
    EXPECT_TRUE(DirtOf(item)->isCaptured);
    EXPECT_NEAR(item->GetTransform()->position().y, Nowhere.y, 0.05f) << "it follows the finger";
    Lift();
    EXPECT_FALSE(DirtOf(item)->isCaptured);
    RunFor(0.12f);
    EXPECT_NEAR(item->GetTransform()->position().x, home.x, 1e-4f);
    EXPECT_NEAR(item->GetTransform()->position().y, home.y, 1e-4f);
    EXPECT_FALSE(DirtOf(item)->isClean);

    // The item is home again, so this drag starts from its slot. It ends with the finger still
    // down, which lets the next checks show that the bin cleans without a lift.
    DragTo(item, BinAt);
    EXPECT_TRUE(DirtOf(item)->isClean) << "before the finger is lifted";
    EXPECT_TRUE(Played("catch"));
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.975f / 5.0f + 0.025f) << "recounted at once";
    RunFor(0.3f);
    EXPECT_LE(DirtOf(item)->_sprite->color().a, 0.0f);
    EXPECT_TRUE(Played("prosthesisC"));
    EXPECT_FALSE(DirtOf(item)->isCaptured) << "released when done";
    EXPECT_EQ(DirtOf(item)->_cleaned->playCount(), 1);
    // The item was released when its fade ended, so this late lift must not send it back to its
    // slot.
    Lift();
    RunFor(0.2f);
    EXPECT_NEAR(item->GetTransform()->position().x, BinAt.x, 0.05f) << "a clean item stays in the bin";
}

TEST_F(DirtAndSpongeTest, TheSpongeWipesEachWindowOnceAndTheRecountFollowsTheFade)
{
    Engine::SceneObject* window = windows[0];
    DragTo(window, Nowhere);
    EXPECT_FALSE(DirtOf(window)->isCaptured) << "window dirt ignores touches";
    Lift();

    // The sponge comes only once all litter is clean. Three of five items then give a fill of
    // 0.195 * 3 + 0.025 = 0.61.
    for (auto* item : litter) {
        DragTo(item, BinAt);
        Lift();
    }
    RunFor(2.2f); // the bin leaves, the sponge comes
    ASSERT_FLOAT_EQ(spongePoint->localPosition().x, -146.0f);
    ASSERT_TRUE(sponge->_scaleSequence.IsActive());
    const float before = bar->fillAmount();

    // Drops the sounds of the litter phase, so the count of "wash" below covers the sponge alone.
    sounds->played.clear();
    DragTo(sponge->GetSceneObject(), { -3.0f, 3.0f });
    EXPECT_TRUE(sponge->isCaptured);
    EXPECT_FALSE(sponge->_scaleSequence.IsActive()) << "a touch stops the pulse";
    EXPECT_TRUE(DirtOf(window)->isClean);
    EXPECT_TRUE(sponge->_particle->isPlaying());
    EXPECT_FLOAT_EQ(bar->fillAmount(), before) << "not yet: the wipe fades first";
    // Away and back over the same window while it fades: one wipe.
    Engine::Input::QueuePointerMove(Screen({ 0.0f, 3.0f, 0.0f }).x, Screen({ 0.0f, 3.0f, 0.0f }).y);
    RunFor(0.1f);
    EXPECT_FALSE(sponge->_particle->isPlaying()) << "off the window";
    Engine::Input::QueuePointerMove(Screen({ -3.0f, 3.0f, 0.0f }).x, Screen({ -3.0f, 3.0f, 0.0f }).y);
    RunFor(1.0f);
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "wash"), 1);
    // Four of five are clean, 0.805: the sponge passed only between x -3 and 0, and never reached
    // the second window at x 3.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.975f / 5.0f * 4.0f + 0.025f);
    EXPECT_FALSE(window->GetComponent<Engine::CircleCollider2D>()->Enabled());
    Lift();
    RunFor(0.25f);
    // Home is the centre of its holder, which itself stays at -146.
    EXPECT_NEAR(sponge->GetTransform()->localPosition().x, 0.0f, 1e-4f) << "the sponge slid home";
}

TEST_F(DirtAndSpongeTest, ANewPulseStopsTheOneBefore)
{
    // Other tweens may be running in the scene, so the test compares differences, not absolute
    // counts.
    const int before = Tween::Library::TotalActive();
    sponge->AnimateScale();
    // A copy of the handle, since the next call replaces the one in the sponge. Had the first
    // pulse gone on, the total would be `before` + 2.
    const Tween::SequenceHandle first = sponge->_scaleSequence;
    sponge->AnimateScale();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(Tween::Library::TotalActive(), before + 1);
    sponge->DisableScale();
    EXPECT_EQ(Tween::Library::TotalActive(), before);
}

} // namespace
