// The game's interstitial offer: registered by the shell, made once by the scene loader and asked
// in every switch; an interstitial steps in when the child leaves a scene outside its list, and
// the switch stays dark until the ad has closed.
#include "core/ads/AdsInterop.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/MediationManager.h"
#include "services/ads/AdsManager.h"
#include "shell/ShellRegistration.h"
#include "shell/scenes/InterstitialAdsOffer.h"
#include "shell/scenes/Scenes.h"
#include "tests/core/scenes/SceneSwitchFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace SceneTest;
using QEV::Scenes;
using QEV::ADS::Core::AdsInterop;

// Switches scenes through the loader and watches whether an ad comes in between. SetUp prepares
// empty scenes and the test templates, loads Map as the first scene and calls RegisterShell last.
// The ad side is a manager that appears with AdsManager::CreateManager and that the tests script:
// whether an ad is ready and whether its closing is held back. Counting the shown interstitials
// then tells which switches had one.
class InterstitialAdsOfferTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Ads::AdsSettings::SetInterstitialInterval(0.0f); // the SDK's pacing is tested with the stand-in
        Utility::QEVDebugExtensions::SetEnabled(Utility::QEVDebug::SceneLoader, true);
        for (const char* name : { "InitScene", "MainMenu", "Map", "Runner", "CleanBus" })
            Engine::SceneManager::RegisterScene(name, &BuildEmpty);
        RegisterTestTemplates();
        NextFrameCall::EnsureAgent();
        ASSERT_TRUE(Engine::LoadFirstScene("Map"));
        RegisterShell();
    }
    // Waits for the switch to finish and returns false if it is still loading after 10 s, so
    // callers wrap it in ASSERT_TRUE.
    bool SwitchTo(Scenes scene)
    {
        SceneLoaderBase::SwitchToScene(std::string(EnumNames::ToString(scene)), 0.1f);
        return RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 10.0f);
    }
};

TEST_F(InterstitialAdsOfferTest, AnInterstitialMayFollowEveryGameSceneButTheListedOnes)
{
    const SceneNames listed { "None", "MainMenu", "RateMeScene" };
    InterstitialAdsOffer offer;
    EXPECT_EQ(*offer.ScenesList(), listed);
    EXPECT_EQ(offer.priority(), -300);
    // Walks the whole Scenes enum, so a scene added there is expected to allow an ad unless its
    // name is also put in the list above.
    for (size_t i = 0; i < EnumNames::Count<Scenes>(); ++i) {
        const std::string scene(EnumNames::Name(EnumNames::ValueAt<Scenes>(i)));
        SCOPED_TRACE(scene);
        EXPECT_EQ(offer.CanBeShown(scene), !listed.contains(scene));
    }
    // InitScene is not among the three listed names and is refused all the same, so CanBeShown
    // does more than look a name up in the list.
    EXPECT_FALSE(offer.CanBeShown("InitScene"));
}

TEST_F(InterstitialAdsOfferTest, LeavingTheMapShowsAnInterstitialAndTheSwitchWaitsForItsClose)
{
    AdsManager::CreateManager();
    // The manager made by the call above is the last one, whatever number there were before it.
    auto manager = Ads::AdsSdk::ManagerAt(Ads::AdsSdk::ManagerCount() - 1);
    ASSERT_TRUE(manager);
    // Keeps a shown ad open until CloseShownAd is called, which gives the test time to look at the
    // waiting switch.
    manager->SetClosesHeld(true);
    RunFor(0.1f);

    // Calls the loader directly, because SwitchTo would wait for an end that cannot come before
    // the ad is closed.
    SceneLoaderBase::SwitchToScene("Runner", 0.1f);
    ASSERT_TRUE(RunUntil([&] { return manager->ShowCount(Ads::AdKind::Interstitial) == 1; }, 2.0f));
    // Far longer than the 0.1 s asked for the switch, so still being on Map is due to the open ad.
    RunFor(2.0f);
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map") << "dark until the ad closes";
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    ASSERT_TRUE(manager->CloseShownAd());
    ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5.0f));
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Runner");
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

    // Leaving the main menu shows none.
    manager->SetClosesHeld(false);
    // Runner is not a listed scene, so leaving it may show an ad as well. The test waits until
    // none is visible and reads the count afterwards, so that only the switch away from MainMenu
    // is measured.
    ASSERT_TRUE(SwitchTo(Scenes::MainMenu));
    ASSERT_TRUE(RunUntil([&] { return !AdsInterop::isFullscreenAdVisible(); }, 5.0f));
    const int shown = manager->ShowCount(Ads::AdKind::Interstitial);
    ASSERT_TRUE(SwitchTo(Scenes::Map));
    EXPECT_EQ(manager->ShowCount(Ads::AdKind::Interstitial), shown);
}

TEST_F(InterstitialAdsOfferTest, WithoutAReadyAdTheSwitchGoesOnAtOnce)
{
    AdsManager::CreateManager();
    // With no ad ready there is none whose close could end a wait; a switch that waited for one
    // would run into SwitchTo's time limit and fail.
    Ads::AdsSdk::ManagerAt(Ads::AdsSdk::ManagerCount() - 1)->ScriptReady(Ads::AdKind::Interstitial, false);
    ASSERT_TRUE(SwitchTo(Scenes::Runner));
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Runner");
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

} // namespace
