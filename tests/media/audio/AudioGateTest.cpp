/*
 * Checks when sounds may start around a scene switch. Covering the screen stops the sounds outside
 * the music group and closes a gate that refuses new requests; load progress above one half opens
 * it again. The tests start a switch or a simulated transition, wait for the obscured event, and
 * then try to play. Requests go both through the controller directly and through the facade, and a
 * refused one answers the empty handle.
 */
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationResources.h"
#include "media/MediaRegistration.h"
#include "media/audio/AudioController.h"
#include "media/audio/ButtonClickSound.h"
#include "platform/android/JavaVibration.h"
#include "platform/engine/Application.h"
#include "media/audio/AudioControllerBase.h"
#include "platform/engine/Time.h"
#include "tests/core/scenes/SceneSwitchFixture.h"

namespace {

using namespace QEV::Audio;
using QEV::SceneManagement::SceneLoaderBase;

Engine::AudioClipPtr Clip(std::string name, float length) { return std::make_shared<Engine::AudioClip>(name, length, 8000); }

// Starts a 30 s sound, long enough not to end by itself while a test watches it. The counter is
// optional; when given, its address is kept in the stop callback, so it must outlive the request.
PlayingSound PlayFx(int* stopped = nullptr)
{
    AudioHandler handler = AudioControllerBase::Play(std::vector { Clip("fx", 30.0f) });
    if (stopped)
        handler.OnStop(AudioAction([stopped] { ++*stopped; }));
    return handler.Start();
}

class AudioGateTest : public SceneTest::SceneSwitchTest {
protected:
    void SetUp() override
    {
        SceneSwitchTest::SetUp();
        QEV::RegisterMedia();
        AudioControllerBase::EnsureInitialized();
        // The flag is only ever set, so a test can wait for one covering of the screen, not for a
        // second.
        SceneLoaderBase::OnScreenObscured() += [this] { obscured = true; };
    }
    bool obscured { false };
};

TEST_F(AudioGateTest, ACoveredSwitchStopsNonMusicAndRefusesSoundsUntilTheLoadIsHalfWay)
{
    PlayingSound fx = PlayFx();
    PlayingSound voice = AudioControllerBase::Play(std::vector { Clip("voice", 30.0f) }).Group(1).Start();
    PlayingSound music = AudioControllerBase::PlayMusic(Clip("music", 60.0f));
    bool acceptedPastHalf = false;
    // The handler tries a sound at each progress report above 0.5 while the level is still
    // loading, until one is accepted. This proves that the gate opens during the load and not
    // merely after it.
    SceneLoaderBase::AddLoadProgressHandler(SceneLoaderBase::ProgressHandler([&](float progress) {
        if (progress > 0.5f && SceneLoaderBase::IsLoadingLevel() && !acceptedPastHalf)
            acceptedPastHalf = PlayFx().IsPlaying();
    }));

    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([&] { return obscured; }));
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());

    int stopped = 0;
    const double refusedAt = Engine::Time::time();
    // A refused request still reports its stop, about one second later, so callers waiting for the
    // callback are not left hanging. The time is taken before the call to measure that delay.
    EXPECT_EQ(PlayFx(&stopped), PlayingSound::Empty);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
    ASSERT_TRUE(RunUntil([&] { return stopped > 0; }, 3.0f));
    EXPECT_NEAR(Engine::Time::time() - refusedAt, 1.0, 0.05);

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(acceptedPastHalf);
    EXPECT_TRUE(PlayFx().IsPlaying());
}

// The gate follows the latest value in both directions: 0.6 opens it and 0.4 closes it again. The
// limit is strict, so exactly 0.5 stays closed.
TEST_F(AudioGateTest, ProgressOpensAndClosesTheGateAtHalfWay)
{
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([&] { return obscured; }));
    AudioControllerBase::OnSceneLoadProgressChange(0.6f);
    EXPECT_TRUE(AudioControllerBase::IsValidPlay());
    AudioControllerBase::OnSceneLoadProgressChange(0.4f);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
    AudioControllerBase::OnSceneLoadProgressChange(0.5f);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
}

TEST_F(AudioGateTest, AfterASimulatedTransitionTheFirstRequestOpensTheGate)
{
    bool refusedInside = false;
    // The attempt is made inside the event itself, which shows that the gate is already closed
    // when this later handler runs.
    SceneLoaderBase::OnScreenObscured() += [&] { refusedInside = PlayFx() == PlayingSound::Empty; };
    SceneLoaderBase::SimulateTransition(QEV::SceneManagement::SceneLoaderBase::Action(), {}, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return obscured; }));
    EXPECT_TRUE(refusedInside);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(PlayFx().IsPlaying());
}

TEST_F(AudioGateTest, TheStopAtSwitchesCanBeTurnedOff)
{
    AudioControllerBase::ReleaseOnChangeScene(false);
    PlayingSound fx = PlayFx();
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([&] { return obscured; }));
    EXPECT_TRUE(fx.IsPlaying());
    // Turning the option on twice must leave a single audio handler; a second one would make the
    // count 4.
    AudioControllerBase::ReleaseOnChangeScene(true);
    AudioControllerBase::ReleaseOnChangeScene(true);
    EXPECT_EQ(SceneLoaderBase::OnScreenObscured().Count(), 3); // the fixture's, ours, the audio's
}

TEST_F(AudioGateTest, WhileASwitchCoversTheScreenTheFacadePlaysNothingAndAClickStillVibrates)
{
    // This fixture does not set up sound names by itself. Without this step "Tutorial" might fail
    // for being unknown, and the test would not show that the gate refused it.
    QEV::LocalizationManager::Initialize(std::make_shared<QEV::Localization::LocalizationResources>(), Languages::English);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntil([&] { return obscured; }));

    EXPECT_EQ(QEV::AudioController::PlaySound("Tutorial", QEV::StreamGroup::VOICE), PlayingSound::Empty);
    EXPECT_FALSE(QEV::AudioController::IsSoundPlaying("Tutorial", QEV::StreamGroup::VOICE));
    QEV::ButtonClickSound::Play();
    EXPECT_FALSE(QEV::AudioController::IsSoundPlaying("Button - Click", QEV::StreamGroup::FX));
    // The whole call list is compared, so the click must vibrate exactly once, with 20, although
    // its sound was refused.
    EXPECT_EQ(Android::JavaVibration::Installed()->calls(),
        (std::vector<Android::JavaVibration::Call> { { "Vibrate", { 20 } } }));
}

} // namespace
