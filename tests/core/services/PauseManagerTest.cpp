// The global pause: user and application pauses, full-screen ads, the time-scale guard, and the
// relay of the application events.
#include "core/ads/AdsInterop.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/ApplicationEventAgent.h"
#include "core/services/PauseManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using QEV::PauseManager;
using QEV::ADS::Core::AdsInterop;

// Values passed to OnPause, in order of arrival. It outlives a single test, so SetUp and each row
// of the table below clear it.
std::vector<bool> heard;
void Hear(bool paused) { heard.push_back(paused); }

class PauseManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        heard.clear();
        // The log test expects a line tagged SceneLoader, so that category has to be on.
        QEV::Utility::QEVDebugExtensions::SetEnabled(QEV::Utility::QEVDebug::SceneLoader, true);
        PauseManager::StaticAwake();
        PauseManager::OnPause() += QEV::Delegate<void(bool)>(&Hear);
    }

    // Words: "U+" / "U-" the user pause, "A+" / "A-" the application to the background and back,
    // "Ad+" / "Ad-" a full-screen ad appears and closes.
    static void Run(const std::string& script)
    {
        std::istringstream words(script);
        std::string word;
        // Words run strictly left to right. FAIL returns from Run, so an unknown word also skips
        // the rest of the script.
        while (words >> word) {
            if (word == "U+") PauseManager::SetPause(true);
            else if (word == "U-") PauseManager::SetPause(false);
            else if (word == "A+") Engine::ApplicationPause(true);
            else if (word == "A-") Engine::ApplicationPause(false);
            else if (word == "Ad+") AdsInterop::SetFullscreenAdVisible(true);
            else if (word == "Ad-") AdsInterop::SetFullscreenAdVisible(false);
            else FAIL() << "unknown word " << word;
        }
    }
};

TEST_F(PauseManagerTest, UserAndApplicationPausesInEveryOrderWithAndWithoutAnAd)
{
    // heard lists the full sequence of notifications, not just the last one, so a request that
    // changes nothing must add no entry: "U+ U+" gives a single true.
    struct Case {
        const char* script;
        bool paused;
        std::vector<bool> heard;
    };
    // Take "A+ U+ A- U-": A+ pauses and sends true, U+ takes the pause over silently, A- leaves it
    // in place, and U- ends it and sends false. "A+ U-" shows that the user can also lift a pause
    // the application began.
    const Case cases[] = {
        { "U+ U+", true, { true } },
        { "A+ A-", false, { true, false } },
        // A user pause holds through the background; returning does not lift it.
        { "U+ A+ A-", true, { true } },
        { "U+ A+ A- U-", false, { true, false } },
        // An application pause that the user pause takes over.
        { "A+ U+ A-", true, { true } },
        { "A+ U+ A- U-", false, { true, false } },
        { "A+ U-", false, { true, false } },
        // An ad on screen sends the application to the background: no pause.
        { "Ad+ A+ A- Ad-", false, {} },
        { "Ad+ U+ A+ A- Ad-", true, { true } },
        { "Ad+ A+ U+ A- Ad- U-", false, { true, false } },
        // An ad appearing while the application is paused: its resume still ends the pause.
        { "A+ Ad+ A- Ad-", false, { true, false } },
        { "A+ Ad+ A-", false, { true, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Every row starts from a fresh engine, so the set-up and the subscription from SetUp are
        // repeated after the reset. Without them a row would inherit the pause state of the row
        // before.
        Engine::Reset();
        heard.clear();
        PauseManager::StaticAwake();
        PauseManager::OnPause() += QEV::Delegate<void(bool)>(&Hear);
        Run(c.script);
        EXPECT_EQ(PauseManager::IsPaused(), c.paused);
        EXPECT_EQ(heard, c.heard);
        // The time scale and the audio listener must agree with IsPaused at the end of every
        // script.
        EXPECT_EQ(Engine::Time::timeScale(), c.paused ? 0.0f : 1.0f);
        EXPECT_EQ(Engine::AudioListener::pause(), c.paused);
    }
}

TEST_F(PauseManagerTest, LockAndUnlockAreLoggedOnceEach)
{
    // Four calls give two log lines, because the second call of each pair changes nothing. The
    // flag must be true again afterwards, and the A+ that follows shows an application pause
    // taking effect.
    Run("U+ U+ U- U-");
    EXPECT_EQ(log.Count("App pause locked"), 1u);
    EXPECT_EQ(log.Count("App pause unlocked"), 1u);
    EXPECT_TRUE(PauseManager::allowAppPause);
    Run("A+");
    EXPECT_TRUE(log.Contains("QEV SceneLoader ► App pause changed to True"));
}

TEST_F(PauseManagerTest, AnotherWriterOfTheTimeScaleIsOverriddenAfterTheNextPhysicsStep)
{
    PauseManager::SetPause(true);
    // Nothing calls PauseManager again after this write, so only the guard routine can bring the
    // scale back to 0 during the run.
    Engine::Time::SetTimeScale(1.0f);
    RunFor(0.1f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 1u) << "the guard waits while paused";

    PauseManager::SetPause(false);
    RunFor(0.1f);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u) << "the guard ended at the first step after the pause";
}

TEST_F(PauseManagerTest, TheAgentRelaysFocusAndQuitAndSavesAfterTheQuitEvent)
{
    // The handlers are lambdas turned into plain function pointers by the unary plus, so they
    // cannot capture. A static vector can be used without capture, but it has to be cleared by
    // hand.
    static std::vector<std::string> events;
    events.clear();
    QEV::ApplicationEventAgent::SubscribeOnFocus(QEV::Delegate<void(bool)>(+[](bool focus) {
        events.push_back(focus ? "focus" : "blur");
    }));
    QEV::ApplicationEventAgent::SubscribeOnQuit(QEV::Delegate<void()>(+[] {
        // The count is read inside the handler to prove the order: if it still equals savesBefore,
        // the quit event ran before the save.
        events.push_back("quit, saves so far " + std::to_string(Engine::Preferences::SaveCount()));
    }));
    Engine::Preferences::SetInt("score", 1);
    // Taken after SetInt, so a rise can come only from the focus and quit events below.
    int savesBefore = Engine::Preferences::SaveCount();
    Engine::ApplicationFocus(false);
    Engine::ApplicationFocus(true);
    Engine::Quit();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "blur");
    EXPECT_EQ(events[1], "focus");
    EXPECT_EQ(events[2], "quit, saves so far " + std::to_string(savesBefore));
    EXPECT_GT(Engine::Preferences::SaveCount(), savesBefore);
}

} // namespace
