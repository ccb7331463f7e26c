// The keep-awake offer base: its answers and the sleep timeouts that asking it sets.
#include "core/scenes/SleeplessSceneBaseOffer.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace QEV;
using namespace QEV::SceneManagement;
using Engine::Screen;

// Supplies fixed answers to the two questions the base asks, the scene list and the never-sleep
// flag, so that the timeouts seen in the tests come from the base's own logic.
class ListedOffer final : public SleeplessSceneBaseOffer {
public:
    explicit ListedOffer(SceneNames scenes, bool neverSleep = false)
        : _scenes(std::move(scenes))
        , _neverSleep(neverSleep)
    {
    }
    const SceneNames* ScenesList() override { return &_scenes; }
    bool IsNeverSleepScreen() override { return _neverSleep; }

private:
    SceneNames _scenes;
    bool _neverSleep;
};

using SleeplessSceneBaseOfferTest = EngineTest;

TEST_F(SleeplessSceneBaseOfferTest, TryShowSetsTheTimeoutForTheTargetAndAlwaysSkips)
{
    struct Case {
        const char* current;
        const char* target;
        int timeout;
    };
    const Case cases[] {
        { "Map", "Runner", Screen::NeverSleep },
        { "Runner", "Map", 60 },
        { "Runner", "Runner", Screen::SystemSetting }, // a reload leaves it alone
    };
    // Only "Runner" is listed. Entering it turns sleep off, and leaving it for "Map" sets 60.
    ListedOffer offer({ "Runner" });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " to " + c.target);
        // Reset for each row. Without it the reload row would still see the 60 left by the row
        // before and could not show that nothing was written.
        Screen::SetSleepTimeout(Screen::SystemSetting);
        EXPECT_EQ(offer.TryShow(c.current, c.target), OfferReply::Skipped);
        EXPECT_EQ(Screen::SleepTimeout(), c.timeout);
    }
}

TEST_F(SleeplessSceneBaseOfferTest, AskingWhetherItIsEmptyOrValidAlsoSetsTheTimeout)
{
    Screen::SetSleepTimeout(Screen::SystemSetting);
    ListedOffer always({ "Runner" }, true);
    EXPECT_TRUE(always.IsEmpty()) << "a screen that never sleeps needs no offer";
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);

    // There is no reset before this offer: the timeout is still NeverSleep, so reading 60
    // afterwards proves that asking an offer with no scenes wrote it.
    ListedOffer none({});
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(Screen::SleepTimeout(), 60);

    // Puts back a value that neither earlier offer sets, so that a write by the listed offer would
    // show.
    Screen::SetSleepTimeout(Screen::SystemSetting);
    ListedOffer listed({ "Runner" });
    EXPECT_FALSE(listed.IsEmpty());
    EXPECT_TRUE(listed.IsValid());
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting) << "a listed offer changes nothing when asked";
    EXPECT_EQ(listed.priority(), 80);
}

} // namespace
