// Buttons that click and buzz, and the settings toggles for sound, vibration and group mutes.
#include "tests/media/audio/AudioFixture.h"

#include "media/MediaReset.h"
#include "media/audio/AudioController.h"
#include "media/audio/AudioToggle.h"
#include "media/audio/ButtonClickSound.h"
#include "media/audio/Vibration.h"
#include "platform/android/JavaVibration.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace AudioTest;
using Android::JavaVibration;
using Engine::Preferences;
using Engine::RuntimePlatform;
using Engine::SceneObject;
using QEV::AudioController;
using QEV::StreamGroup;
using QEV::Audio::AudioToggle;
using Toggles = AudioToggle::Toggles;

// Runs on Android, where vibration is allowed; tests that need another platform switch it
// themselves. Sounds are observed through the groups, vibration through the calls the installed
// Java plug-in has recorded.
class ButtonAndToggleTest : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        Engine::Application::SetPlatform(RuntimePlatform::Android);
    }

    // Puts the button and its click sound on one object, since a click sent to that object has to
    // reach both.
    static SceneObject* ClickButton()
    {
        SceneObject* object = SceneObject::Create("Play", Engine::TransformKind::Rect);
        object->AddComponent<UI::Button>();
        object->AddComponent<QEV::ButtonClickSound>();
        return object;
    }

    // An inactive toggle object whose type is set before its creation hook runs.
    static AudioToggle* MakeToggle(Toggles type, SceneObject* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create("Toggle", Engine::TransformKind::Rect);
        object->SetActive(false);
        if (parent)
            object->GetTransform()->SetParent(parent->GetTransform());
        // Added ahead of AudioToggle, which works on the UI toggle of its own object and exposes
        // it as its toggle member.
        object->AddComponent<UI::Toggle>();
        auto* toggle = object->AddComponent<AudioToggle>();
        toggle->ToggleType = type;
        object->SetActive(true);
        return toggle;
    }

    // Yields 1 while any click sound plays and 0 otherwise, so two overlapping clicks also read as
    // 1.
    static int ClickSounds() { return AudioController::IsSoundPlaying("Button - Click", StreamGroup::FX) ? 1 : 0; }
    // Counts all recorded plug-in calls, patterns and stops included, so 0 means the device heard
    // nothing.
    static size_t Buzzes() { return JavaVibration::Installed()->calls().size(); }
};

TEST_F(ButtonAndToggleTest, AClickPlaysTheClickSoundPastThePauseAndVibrates)
{
    SceneObject* button = ClickButton();
    // The pause comes before the click, so the sound has to start while the rest of the audio is
    // held.
    AudioControllerBase::Pause(true);
    EXPECT_TRUE(UI::ExecuteEvents::Click(*button));
    PlayingSound click = Group(0).GetPlaying("Button - Click");
    ASSERT_TRUE(click.HasStream());
    EXPECT_TRUE(click.IgnoreListenerPause());
    EXPECT_EQ(JavaVibration::Installed()->calls(), (std::vector<JavaVibration::Call> { { "Vibrate", { 20 } } }));
}

TEST_F(ButtonAndToggleTest, AClickNeverVibratesWhenVibrationIsOffOrOffAndroid)
{
    SceneObject* button = ClickButton();
    // Switching vibration off must silence the buzz alone; the click sound still plays.
    QEV::Vibration::SetEnabled(false, true);
    UI::ExecuteEvents::Click(*button);
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(Buzzes(), 0u);

    QEV::Vibration::SetEnabled(true, true);
    // Vibration is enabled again here, so the platform is what blocks the second click's buzz.
    Engine::Application::SetPlatform(RuntimePlatform::IOS);
    UI::ExecuteEvents::Click(*button);
    EXPECT_EQ(Buzzes(), 0u);
}

TEST_F(ButtonAndToggleTest, EachToggleShowsTheStateOnEnableWithoutActingOnIt)
{
    struct Case {
        Toggles type;
        std::function<void()> arrange;
    };
    // A toggle that is on means the feature is off: each entry mutes or disables one thing, and
    // the matching toggle must then show on.
    const Case cases[] {
        { Toggles::Sounds, [] { AudioControllerBase::Mute(true); } },
        { Toggles::Vibro, [] { QEV::Vibration::SetEnabled(false, false); } },
        { Toggles::FX, [] { Group(0).Mute(true); } },
        { Toggles::Music, [] { Group(2).Mute(true); } },
        { Toggles::Voice, [] { Group(1).Mute(true); } },
    };
    for (const Case& c : cases) {
        // Clears what the previous entry arranged, so every toggle starts from the unmuted,
        // enabled state.
        QEV::ResetMediaState();
        AudioControllerBase::Mute(false);
        // Made before the state changes, it reads off. The second toggle, made afterwards, reads
        // on.
        AudioToggle* off = MakeToggle(c.type);
        EXPECT_FALSE(off->toggle->isOn()) << int(c.type);
        EXPECT_TRUE(off->active);

        c.arrange();
        AudioToggle* on = MakeToggle(c.type);
        EXPECT_TRUE(on->toggle->isOn()) << int(c.type);
        // Showing the state acted on nothing: re-enabling the first shows it too.
        off->GetSceneObject()->SetActive(false);
        off->GetSceneObject()->SetActive(true);
        EXPECT_TRUE(off->toggle->isOn()) << int(c.type);
    }
    // ResetMediaState leaves the preferences alone, so a value stored while handling any entry
    // would still be found here.
    EXPECT_FALSE(Preferences::HasKey("QEVMainVolume"));
    EXPECT_FALSE(Preferences::HasKey("vibroEnabled"));
}

TEST_F(ButtonAndToggleTest, TheSoundsToggleSwitchesTheMasterVolumeAndStoresIt)
{
    AudioToggle* sounds = MakeToggle(Toggles::Sounds);
    UI::ExecuteEvents::Click(*sounds);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.0f);
    // A frame passes before the file is read back, which leaves room for a save that isn't made
    // inside the click. The default of 1 below differs from the expected 0, so a missing key fails
    // the check.
    Tick(kStep);
    Preferences::Load(); // what a killed and restarted app finds in the file
    EXPECT_FLOAT_EQ(Preferences::GetFloat("QEVMainVolume", 1.0f), 0.0f);
    UI::ExecuteEvents::Click(*sounds);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1.0f);
}

TEST_F(ButtonAndToggleTest, TheVibroToggleSwitchesVibrationAndStoresIt)
{
    AudioToggle* vibro = MakeToggle(Toggles::Vibro);
    // On Android the vibration toggle must stay visible, unlike in the last test, where another
    // platform hides it.
    ASSERT_TRUE(vibro->GetSceneObject()->ActiveSelf());
    UI::ExecuteEvents::Click(*vibro);
    EXPECT_FALSE(QEV::Vibration::IsEnabled());
    Tick(kStep);
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("vibroEnabled", 1), 0);
    // Asks the service directly, to show that the switch blocks the call itself and not just the
    // button.
    QEV::Vibration::Vibrate(20);
    EXPECT_EQ(Buzzes(), 0u);
    UI::ExecuteEvents::Click(*vibro);
    EXPECT_TRUE(QEV::Vibration::IsEnabled());
}

TEST_F(ButtonAndToggleTest, GroupTogglesMuteTheirGroupWithoutStoringIt)
{
    // Pairs each toggle with the index of the group it mutes.
    const std::pair<Toggles, int> cases[] { { Toggles::FX, 0 }, { Toggles::Voice, 1 }, { Toggles::Music, 2 } };
    for (const auto& [type, index] : cases) {
        AudioToggle* toggle = MakeToggle(type);
        UI::ExecuteEvents::Click(*toggle);
        EXPECT_TRUE(Group(index).IsMuted()) << index;
        // The second click must undo the first, which also leaves the group unmuted for the rest
        // of the test.
        UI::ExecuteEvents::Click(*toggle);
        EXPECT_FALSE(Group(index).IsMuted()) << index;
    }
    Tick(kStep);
    // A group mute lasts for the session, unlike the master volume and the vibration choice, which
    // are stored.
    for (const char* key : { "qevgroupmutedFX", "qevgroupmutedVOICE", "qevgroupmutedMUSIC" })
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(ButtonAndToggleTest, TheDeprecatedToggleAndTheVibroToggleOffAndroidHideThemselves)
{
    // MakeToggle ends by activating the object, so finding it inactive means the toggle switched
    // itself off in response.
    AudioToggle* deprecated = MakeToggle(Toggles::MusicDeprecated);
    EXPECT_FALSE(deprecated->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(deprecated->active);

    Engine::Application::SetPlatform(RuntimePlatform::IOS);
    AudioToggle* vibro = MakeToggle(Toggles::Vibro);
    EXPECT_FALSE(vibro->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(vibro->active);
}

} // namespace
