// The game's keep-awake offer: registered by the shell, made once by the scene loader, and asked
// in every switch, where it sets the screen's sleep timeout for the target scene.
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/services/NextFrameCall.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "shell/ShellRegistration.h"
#include "shell/scenes/Scenes.h"
#include "shell/scenes/SleeplessSceneOffer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace QEV;
using namespace QEV::SceneManagement;

// Checks the screen's sleep timeout in two ways: by calling TryShow on an offer directly, and by
// real switches through the scene loader after RegisterShell. SwitchTo runs one switch to its end.
// The timeout is put back to SystemSetting before a check, so a value left by an earlier switch
// cannot pass for a new one. Some tests also count the loader's log lines, for which SetUp turns
// on its debug category.
class SleeplessSceneOfferTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Utility::QEVDebugExtensions::SetEnabled(Utility::QEVDebug::SceneLoader, true);
        for (const char* name : { "InitScene", "MainMenu", "Map", "Runner", "LocationCafe" })
            Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) { });
        NextFrameCall::EnsureAgent();
        ASSERT_TRUE(Engine::LoadFirstScene("MainMenu"));
        RegisterShell();
    }
    // True only if the loader went idle within the limit and the target is now the current scene,
    // so a switch that hangs and one that ends elsewhere both fail the caller's assertion.
    bool SwitchTo(const std::string& scene)
    {
        SceneLoaderBase::SwitchToScene(scene, 0.1f);
        return RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5.0f)
            && SceneLoaderBase::GetCurrentSceneName() == scene;
    }
};

TEST_F(SleeplessSceneOfferTest, ListsThePlayScenesAndKeepsTheBasesPriority)
{
    SleeplessSceneOffer offer;
    EXPECT_EQ(*offer.ScenesList(),
        (SceneNames { "MainMenu", "BusEditor", "CleanBus", "Runner", "RateMeScene", "None" }));
    EXPECT_EQ(offer.priority(), 80);
    // Naming no scene to go to does not make the offer empty or invalid, as the next two checks
    // show.
    EXPECT_EQ(offer.OfferScene(), std::nullopt);
    EXPECT_FALSE(offer.IsEmpty());
    EXPECT_TRUE(offer.IsValid());
}

TEST_F(SleeplessSceneOfferTest, EveryGameSceneAsATargetGetsItsTimeout)
{
    // Written out by hand and not read from the offer's own list, so a wrong entry there shows up
    // as a wrong timeout.
    const SceneNames awake { "None", "MainMenu", "BusEditor", "CleanBus", "RateMeScene", "Runner" };
    SleeplessSceneOffer offer;
    for (size_t i = 0; i < EnumNames::Count<Scenes>(); ++i) {
        const std::string scene(EnumNames::Name(EnumNames::ValueAt<Scenes>(i)));
        SCOPED_TRACE(scene);
        Engine::Screen::SetSleepTimeout(Engine::Screen::SystemSetting);
        // "InitScene" is none of the targets, so the source always differs from the target here.
        offer.TryShow("InitScene", scene);
        EXPECT_EQ(Engine::Screen::SleepTimeout(), awake.contains(scene) ? Engine::Screen::NeverSleep : 60);
    }
    // Adding a scene to the enum fails this line even when its timeout is the 60 that the loop
    // expects of an unlisted scene.
    EXPECT_EQ(EnumNames::Count<Scenes>(), 16u);
}

TEST_F(SleeplessSceneOfferTest, EachSwitchSetsTheSleepTimeoutOfTheTargetScene)
{
    struct Step {
        const char* target;
        int timeout;
    };
    // SetUp starts in "MainMenu" and each target differs from the scene before it, so all four
    // steps are real switches and not reloads. The expected values alternate, so a timeout that
    // never changed would fail.
    const Step steps[] {
        { "Map", 60 },
        { "Runner", Engine::Screen::NeverSleep },
        { "LocationCafe", 60 },
        { "MainMenu", Engine::Screen::NeverSleep },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.target);
        Engine::Screen::SetSleepTimeout(Engine::Screen::SystemSetting);
        ASSERT_TRUE(SwitchTo(step.target));
        EXPECT_EQ(Engine::Screen::SleepTimeout(), step.timeout);
    }
    // The loader made the registered classes (this offer and the interstitial offer) once and
    // asks them in every switch.
    EXPECT_EQ(log.Count("QEV SceneLoader \u25BA Initialize Scene Offers count: 2"), 1u);
    // Four checks, one for each entry in the steps above.
    EXPECT_EQ(log.Count("QEV SceneLoader \u25BA Check Scene Offers found: 2"), 4u);
    ASSERT_NE(SceneLoaderBase::FindOffer<SleeplessSceneOffer>(), nullptr);
}

TEST_F(SleeplessSceneOfferTest, AReloadOfTheCurrentSceneLeavesTheTimeoutAlone)
{
    // "MainMenu" is already current and is on the keep-awake list, so an offer that was asked
    // would set NeverSleep. SystemSetting surviving the reload shows that none was.
    Engine::Screen::SetSleepTimeout(Engine::Screen::SystemSetting);
    ASSERT_TRUE(SwitchTo("MainMenu"));
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::SystemSetting);
    EXPECT_TRUE(log.Contains("QEV SceneLoader \u25BA All Offers are checked and skipped"));
}

TEST_F(SleeplessSceneOfferTest, RegisteringTwiceStillMakesOneOfferOfEachClass)
{
    // SetUp has registered the shell once already. If duplicates were kept, the two offer classes
    // would give four offers here.
    RegisterShell();
    ASSERT_TRUE(SwitchTo("Map"));
    EXPECT_EQ(SceneLoaderBase::Offers().size(), 2u);
}

} // namespace
