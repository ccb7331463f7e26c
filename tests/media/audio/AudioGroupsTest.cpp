/*
 * Checks the audio groups as containers of streams with their own volume, mute and solo state.
 * Groups are built from the settings, take stored choices over the defaults, and pass their volume
 * and mute on to the sources of their streams. Changes are stored only when the caller asks for
 * it, and the write happens on the next frame, so the storage tests tick, reload the preferences
 * and reset the media state in that order. The remaining tests follow fades, stopping by name and
 * the reuse of idle streams.
 */
#include "core/ads/AdsInterop.h"
#include "core/services/QEVSettings.h"
#include "media/MediaReset.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Preferences.h"
#include "tests/media/audio/AudioFixture.h"

namespace AudioTest {
namespace {

using Engine::Preferences;
using QEV::ADS::Core::AdsInterop;

TEST_F(AudioFixture, GroupsStartFromTheSettingsWithDefaultsWhenNothingIsStored)
{
    // A fourth group is added before the first group access. It has no name of its own, so it is
    // called after its index, "Id 3". The 0.5 given here does not appear in Volume(), which starts
    // at 1 for each group.
    QEV::QEVSettings::settings().audio_groups.push_back(AudioGroupSettings(false, false, 0.5f));
    ASSERT_EQ(AudioControllerBase::GetGroups().size(), 4u);
    EXPECT_EQ(Group(0).Name(), "FX");
    EXPECT_EQ(Group(2).Name(), "MUSIC");
    EXPECT_EQ(Group(3).Name(), "Id 3");
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) {
        EXPECT_EQ(group->Volume(), 1.0f);
        EXPECT_FALSE(group->IsMuted());
    }
    EXPECT_TRUE(Group(2).Solo());
    EXPECT_FALSE(Group(0).Solo());
    EXPECT_EQ(AudioControllerBase::GetVolume(), 1.0f);
    ASSERT_NE(Group(2).Holder(), nullptr);
    EXPECT_EQ(Group(2).Holder()->name(), "[MUSIC] AudioSources");

    // An index outside the built groups answers null and logs, instead of throwing.
    EXPECT_EQ(AudioControllerBase::GetGroup(7), nullptr);
    EXPECT_TRUE(log.Contains("Audio Groups are not initialized!"));
}

// The child's choices are saved on the next frame: they survive the app being killed without a
// quit, and the next start reads them back.
TEST_F(AudioFixture, VolumeAndMuteChoicesAreSavedAtOnceAndReadBack)
{
    AudioControllerBase::SetVolume(0.005f, true);
    Group(2).Mute(true, true);
    Group(0).SetVolume(0.25f, true);
    // The saved choices also reach the ads' mute flag. With the same main volume left unsaved, the
    // flag stays off, as the next test shows.
    EXPECT_TRUE(AdsInterop::muteSounds());
    // Saving waits for the next frame; reloading before this tick would miss the values.
    Tick(kStep);

    Preferences::Load(); // what a killed and restarted app finds in the file
    EXPECT_FLOAT_EQ(Preferences::GetFloat("QEVMainVolume", 1.0f), 0.005f);
    EXPECT_EQ(Preferences::GetInt("qevgroupmutedMUSIC"), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("qevgroupvolumeFX", 1.0f), 0.25f);

    QEV::ResetMediaState();
    // The listener is put back to 1 by hand, so the 0.005 read next must come from storage and not
    // from a listener that kept its old value.
    Engine::AudioListener::SetVolume(1.0f);
    EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 0.005f);
    EXPECT_TRUE(Group(2).IsMuted());
    EXPECT_FLOAT_EQ(Group(0).Volume(), 0.25f);
}

TEST_F(AudioFixture, UnsavedChangesStoreNothing)
{
    AudioControllerBase::SetVolume(0.005f, false);
    Group(1).Mute(true);
    Group(1).SetVolume(0.5f);
    // An unsaved change still takes effect at once; only the storage and the ads' flag are left
    // alone.
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.005f);
    EXPECT_FALSE(AdsInterop::muteSounds());
    EXPECT_FALSE(Preferences::HasKey("QEVMainVolume"));
    EXPECT_FALSE(Preferences::HasKey("qevgroupmutedVOICE"));
    EXPECT_FALSE(Preferences::HasKey("qevgroupvolumeVOICE"));
}

TEST_F(AudioFixture, SourceVolumeIsMultiplierTimesGroupTimesOwnAndMuteIsSeparate)
{
    std::vector<float> raised;
    Group(0).OnGroupVolumeChanged += [&](float value) { raised.push_back(value); };
    PlayingSound sound = AudioControllerBase::Play(std::vector { Clip("a", 4.0f) }).Volume(0.5f).Start();
    Engine::AudioSource* source = nullptr;
    ASSERT_TRUE(sound.TryGetSource(source));
    // 0.8 is the group's multiplier, 0.5 the sound's own volume, and the group volume is still 1,
    // which gives 0.4. Halving the group volume then gives 0.2.
    EXPECT_FLOAT_EQ(source->volume(), 0.8f * 0.5f);
    Group(0).SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f * 0.5f * 0.5f);
    // The event carries multiplier times group volume, 0.8 × 0.5 = 0.4, without the volume of any
    // single sound, and is raised once for the change.
    EXPECT_EQ(raised, std::vector<float> { 0.4f });

    sound.Mute(true);
    Group(0).Mute(true);
    Group(0).Mute(false);
    EXPECT_TRUE(source->mute()); // muted by itself, it stays muted
    // One muted sound does not count as sounds being off; muting all streams does.
    EXPECT_TRUE(AudioControllerBase::IsEnabledSounds());
    AudioControllerBase::MuteAllStreams(true);
    EXPECT_FALSE(AudioControllerBase::IsEnabledSounds());
}

TEST_F(AudioFixture, AGroupFadeTakesFiveRealTimeStepsAndAnImmediateChangeEndsIt)
{
    // With the time scale at zero the fade can only advance on real time, so it must also finish
    // while the game is paused.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<float> raised;
    Group(1).OnGroupVolumeChanged += [&](float value) { raised.push_back(value); };
    Group(1).SetVolume(0.0f, 1.0f);
    RunFor(1.0f, 0.05f);
    EXPECT_EQ(Group(1).Volume(), 0.0f);
    ASSERT_EQ(raised.size(), 5u);
    EXPECT_NEAR(raised[0], 0.8f, 1e-5f);
    EXPECT_NEAR(raised[4], 0.0f, 1e-5f);

    // A second fade replaces the first; an immediate set ends the running fade.
    Group(1).SetVolume(1.0f, 1.0f);
    // The first fade is stopped 0.3 s in, heading for 1. The second heads for 0.5 and gets one
    // tick before the immediate 0.1. The last second is long enough for either to finish, so a
    // fade left running would move the volume away from 0.1.
    RunFor(0.3f, 0.05f);
    Group(1).SetVolume(0.5f, 1.0f);
    Tick(0.05f);
    Group(1).SetVolume(0.1f);
    RunFor(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(Group(1).Volume(), 0.1f);
}

TEST_F(AudioFixture, StopSoundCountsMatchingStreamsAndAsksTheCounters)
{
    AudioControllerBase::Play(std::vector { Clip("Horn", 2.0f) }).Start();
    AudioControllerBase::Play(std::vector { Clip("x", 1.0f), Clip("HORN", 1.0f) }).Group(1).Start();
    AudioControllerBase::Play(std::vector { Clip("Other", 2.0f) }).Start();
    // Handlers can add to the count for sounds that the group's streams do not hold.
    Group(0).OnStopSound += [](std::optional<std::string_view> name, int& count) {
        if (name && *name == "horn")
            count += 10;
    };
    // One for "Horn" in FX, one for the sequence in VOICE and ten from the handler make 12. The
    // match ignores case, and the sequence counts although "HORN" is its second clip.
    EXPECT_EQ(AudioControllerBase::StopSound("horn"), 12);
    EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("other"));
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("horn"));

    Group(1).OnSoundPlayingRequest += [](std::optional<std::string_view>, int& count) { ++count; };
    // No stream has this name; the handler's count alone makes the answer true.
    EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("elsewhere"));
    EXPECT_TRUE(log.Contains("StopSound horn with fade 0"));
}

TEST_F(AudioFixture, IdleStreamsAreReusedAndCallerSourcesAreNot)
{
    PlayingSound first = AudioControllerBase::Play(std::vector { Clip("a", 0.25f) }).Start();
    // Half a second lets the 0.25 s clip end and its stream fall idle. "b" then takes that stream
    // over and "c", started while "b" plays, needs a new one, so the group holds two.
    Frames(4);
    EXPECT_FALSE(first.IsPlaying());
    AudioControllerBase::Play(std::vector { Clip("b", 1.0f) }).Start();
    AudioControllerBase::Play(std::vector { Clip("c", 1.0f) }).Start();
    EXPECT_EQ(Group(0).Elements().size(), 2u);

    auto* own = Engine::SceneObject::Create("Own")->AddComponent<Engine::AudioSource>();
    PlayingSound mine = AudioControllerBase::Play(std::vector { Clip("d", 1.0f) }).Start(own);
    Engine::AudioSource* source = nullptr;
    // The handle does not give out a source that belongs to the caller. Its stream is in the group
    // only while it plays: stopping removes it, and the count falls from 3 to 2.
    EXPECT_FALSE(mine.TryGetSource(source));
    EXPECT_EQ(Group(0).Elements().size(), 3u);
    mine.Stop();
    EXPECT_EQ(Group(0).Elements().size(), 2u);
}

} // namespace
} // namespace AudioTest
