// A run of the game with its ads: the ads SDK starts 5 s after start-up and the banner follows
// the main menu's rule (bottom left); a stuck interstitial in a later switch does not hold the
// screen dark for ever.
#include "core/ads/AdsInterop.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/scenes/TransitionHandler.h"
#include "game/GameApp.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "services/ads/AdsManager.h"
#include "tests/game/GameRunFixture.h"

#include <gtest/gtest.h>

namespace {

// Returns the index of the first line at or after from that contains text, or the number of lines
// when none does. So a result below log.Lines().size() means found, and passing an earlier hit as
// from proves that one line follows another.
size_t IndexOf(const Engine::LogCapture& log, std::string_view text, size_t from = 0)
{
    const auto& lines = log.Lines();
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].text.find(text) != std::string::npos)
            return i;
    }
    return lines.size();
}

TEST_F(GameRunTest, TheAdsSdkStartsAfterItsDelayAndTheBannerTakesTheMainMenusPlace)
{
    Game::Options options = OptionsForTest();
    // Half a second short of the ads delay, so this first stretch ends before a manager can exist.
    options.seconds = 4.5;
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Game::GameApp::RunFrames(options, nullptr);
    EXPECT_FALSE(QEV::AdsManager::current()) << "no manager before its delay";

    // The same booted game goes on: a quit request still pending from the last stretch would stop
    // the next one. The seconds count on the game's clock, not per call, so 7.0 adds about 2.5 s.
    Engine::Application::ClearQuitRequest();
    options.seconds = 7.0;
    Game::GameApp::RunFrames(options, nullptr);
    ASSERT_TRUE(QEV::AdsManager::current());
    const size_t started = IndexOf(log, "Ads: main manager initialised (behaviour fill)");
    ASSERT_LT(started, log.Lines().size());
    // A missing scene line would give the line count, which is not below started, so this checks
    // both presence and order.
    EXPECT_LT(IndexOf(log, "QEV SceneLoader \u25BA Complete TransitionHandlerMain: MainMenu"), started);
    const size_t rule = IndexOf(log, "QEV ADS \u25BA Banner can be visible with position BottomLeft", started);
    EXPECT_LT(rule, log.Lines().size()) << "the banner rules applied to the main menu once the SDK runs";
    EXPECT_LT(IndexOf(log, "QEV ADS \u25BA Banner visible: ask the banner view of the ads SDK to show", rule), log.Lines().size());
    ASSERT_TRUE(QEV::AdsManager::bannerView());
    EXPECT_TRUE(QEV::AdsManager::bannerView()->IsActive());
    EXPECT_EQ(QEV::AdsManager::GetAdPos(), QEV::ADS::BannerPosition::BottomLeft);
}

TEST_F(GameRunTest, AStuckInterstitialHoldsASwitchOnlyUntilTheWaitLimit)
{
    Game::Options options = OptionsForTest();
    options.ads = Ads::AdsBehaviour::Stuck;
    options.seconds = 6.0;
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    // With an interval of 0, the spacing between interstitials cannot hold back the one this test
    // needs.
    Ads::AdsSettings::SetInterstitialInterval(0.0f);
    Game::GameApp::RunFrames(options, nullptr);
    ASSERT_TRUE(QEV::AdsManager::current());

    // Leaving a scene outside the interstitial offer's list shows one, which never closes.
    QEV::SceneManagement::SceneLoaderBase::SwitchToScene("Map", 0.2f);
    Engine::Application::ClearQuitRequest();
    options.seconds = 9.0;
    Game::GameApp::RunFrames(options, nullptr);
    // The switch to Map has to be over first, so that the ad met below belongs to the switch to
    // Runner.
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Map");
    QEV::SceneManagement::SceneLoaderBase::SwitchToScene("Runner", 0.2f);
    const double start = Engine::Time::unscaledTime();
    Engine::Application::ClearQuitRequest();
    // The limit counts from about the request: with the 60 s that the log line below names, this
    // stretch ends 59 s after it, with the ad still holding the switch.
    options.seconds = start + QEV::SceneManagement::TransitionHandler::fullscreen_ad_wait_limit - 1.0;
    Game::GameApp::RunFrames(options, nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Map") << "dark while the ad is on screen";
    EXPECT_TRUE(QEV::ADS::Core::AdsInterop::isFullscreenAdVisible());

    Engine::Application::ClearQuitRequest();
    // 63 s after the request: the extra 3 s leave room for the rest of the switch once the wait is
    // given up.
    options.seconds = start + QEV::SceneManagement::TransitionHandler::fullscreen_ad_wait_limit + 3.0;
    Game::GameApp::RunFrames(options, nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Runner");
    EXPECT_FALSE(QEV::ADS::Core::AdsInterop::isFullscreenAdVisible());
    EXPECT_LT(IndexOf(log, "The full-screen ad did not report its close within 60 s"), log.Lines().size());
}

} // namespace
