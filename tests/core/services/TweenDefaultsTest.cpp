// The tweening defaults and the pause of running tweens.
#include "core/services/AwakeStatic.h"
#include "core/services/PauseManager.h"
#include "core/services/QEVSettings.h"
#include "core/services/TweenDefaults.h"
#include "platform/engine/Application.h"
#include "platform/tween/Library.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks that InitDefault sets the tween library's defaults and subscribes a handler to the pause
// event, and that this handler pauses and resumes tweens. On a pause the handler stops the playing
// tweens and keeps their handles in paused_tweens; on a resume it plays just those and empties the
// store. The library settings, the pause event and the store are static, so the fixture resets
// them before and after each test. A test must call InitDefault first for the pause event to have
// any effect on tweens.
class TweenDefaultsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Tween::Library::Reset();
        QEV::PauseManager::pauseEvent.Clear();
        QEV::TweenDefaults::paused_tweens.reset();
    }
    void TearDown() override
    {
        QEV::PauseManager::pauseEvent.Clear();
        QEV::TweenDefaults::paused_tweens.reset();
        QEV::QEVSettings::ResetForTests();
        Tween::Library::Reset();
        EngineTest::TearDown();
    }
    static Tween::TweenHandle NewTween()
    {
        // The setter does nothing because the tests look at the playing state of a tween, not at
        // its value.
        return Tween::Library::Value(0.0f, 1.0f, 10.0f, [](float) { });
    }
};

TEST_F(TweenDefaultsTest, InitSetsTheLibraryDefaultsAndFollowsThePause)
{
    QEV::TweenDefaults::InitDefault();
    Tween::LibrarySettings settings = Tween::Library::Settings();
    EXPECT_FALSE(settings.recycleAllByDefault);
    EXPECT_TRUE(settings.useSafeMode);
    EXPECT_EQ(settings.logBehaviour, Tween::LogBehaviour::Verbose);
    EXPECT_EQ(settings.tweensCapacity, 200);
    EXPECT_EQ(settings.sequencesCapacity, 10);
    // The count is 1 because InitDefault adds its own handler and the fixture has cleared the
    // others.
    EXPECT_EQ(QEV::PauseManager::OnPause().Count(), 1);

    // A second run subscribes no second handler.
    QEV::TweenDefaults::InitDefault();
    EXPECT_EQ(QEV::PauseManager::OnPause().Count(), 1);
}

TEST_F(TweenDefaultsTest, SwitchedOffStartUpLeavesTheLibraryAlone)
{
    // The settings are asked for before the flag is cleared, so their first use does not fall
    // between the flag and the gate.
    QEV::QEVSettings::settings();
    QEV::AwakeStatic::enabled = false;
    // The gate throws before InitDefault changes anything: no handler is subscribed and the
    // capacity is not set to 200.
    EXPECT_THROW(QEV::TweenDefaults::InitDefault(), QEV::AwakeStatic::SkipAwakeStatic);
    EXPECT_EQ(QEV::PauseManager::OnPause().Count(), 0);
    EXPECT_NE(Tween::Library::Settings().tweensCapacity, 200);
}

TEST_F(TweenDefaultsTest, PauseStopsRunningTweensAndResumePlaysThemAgain)
{
    QEV::TweenDefaults::InitDefault();
    Tween::TweenHandle running = NewTween();
    Tween::TweenHandle pausedByGame = NewTween();
    // Paused before the pause event, so the handler must not count it among the tweens it stopped
    // itself.
    pausedByGame.Pause();

    QEV::PauseManager::OnPause().Invoke(true);
    EXPECT_TRUE(running.IsPaused());
    ASSERT_TRUE(QEV::TweenDefaults::paused_tweens.has_value());
    // Just the tween that was playing is stored. Storing both would make the resume start a tween
    // the game had paused.
    EXPECT_EQ(*QEV::TweenDefaults::paused_tweens, std::vector<Tween::TweenHandle> { running });

    QEV::PauseManager::OnPause().Invoke(false);
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_TRUE(pausedByGame.IsPaused()) << "a tween paused on purpose stays paused";
    EXPECT_FALSE(QEV::TweenDefaults::paused_tweens.has_value());
}

TEST_F(TweenDefaultsTest, ASecondPauseKeepsTheStoredTweensForTheResume)
{
    QEV::TweenDefaults::InitDefault();
    Tween::TweenHandle running = NewTween();
    Tween::TweenHandle pausedByGame = NewTween();
    pausedByGame.Pause();

    QEV::PauseManager::OnPause().Invoke(true);
    Tween::TweenHandle startedDuringThePause = NewTween();
    // By now the first tween is paused and no longer counts as playing. The handler therefore has
    // to add to the store: replacing it would leave just the new tween, and the first would never
    // resume.
    QEV::PauseManager::OnPause().Invoke(true);
    EXPECT_TRUE(startedDuringThePause.IsPaused());
    ASSERT_TRUE(QEV::TweenDefaults::paused_tweens.has_value());
    EXPECT_EQ(*QEV::TweenDefaults::paused_tweens, (std::vector<Tween::TweenHandle> { running, startedDuringThePause }));

    QEV::PauseManager::OnPause().Invoke(false);
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_TRUE(startedDuringThePause.IsPlaying());
    EXPECT_TRUE(pausedByGame.IsPaused());
    EXPECT_FALSE(QEV::TweenDefaults::paused_tweens.has_value());
}

TEST_F(TweenDefaultsTest, ResumeWithoutAPauseTouchesNoTween)
{
    QEV::TweenDefaults::InitDefault();
    Tween::TweenHandle paused = NewTween();
    paused.Pause();
    // No pause came before, so the store is empty and there is nothing to play. Resuming all
    // paused tweens instead would fail here.
    QEV::PauseManager::OnPause().Invoke(false);
    EXPECT_TRUE(paused.IsPaused());
}

TEST_F(TweenDefaultsTest, ATweenKilledDuringThePauseIsSkippedOnResume)
{
    QEV::TweenDefaults::InitDefault();
    Tween::TweenHandle killed = NewTween();
    Tween::TweenHandle kept = NewTween();
    QEV::PauseManager::OnPause().Invoke(true);
    // The store still holds this handle, so the resume meets a dead tween and must go on to the
    // one after it.
    killed.Kill();
    QEV::PauseManager::OnPause().Invoke(false);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_TRUE(kept.IsPlaying());
}

} // namespace
