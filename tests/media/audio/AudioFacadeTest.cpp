// The game's audio facade over the groups: the play forms, the list form's intervals, the gate,
// the solo music group, what is stored and what is not, and the unguarded group lookup.
#include "tests/media/audio/AudioFixture.h"

#include "core/services/QEVSettings.h"
#include "media/MediaReset.h"
#include "media/audio/AudioController.h"
#include "media/audio/AudioHandlerExtensions.h"
#include "media/audio/Common.h"
#include "platform/engine/Preferences.h"

#include <stdexcept>

namespace {

using namespace AudioTest;
using QEV::AudioController;
using QEV::StreamGroup;
using Engine::Preferences;

// The lookup ignores case: "tutorial" finds the clip named "Tutorial". The handle and the group
// must agree on the sound, so the test asks both, and asks FX as well to show that the search
// stays inside one group.
TEST_F(AudioFixture, PlaySoundByNameStartsInTheGroupWithVolumeAndLoop)
{
    PlayingSound sound = AudioController::PlaySound("tutorial", StreamGroup::VOICE, 0.5f, true);
    ASSERT_TRUE(sound.HasStream());
    EXPECT_EQ(sound.Clip()->name(), "Tutorial");
    EXPECT_FLOAT_EQ(sound.Volume(), 0.5f);
    EXPECT_TRUE(sound.Loop());
    EXPECT_TRUE(AudioController::IsSoundPlaying("Tutorial", StreamGroup::VOICE));
    EXPECT_FALSE(AudioController::IsSoundPlaying("Tutorial", StreamGroup::FX));

    // StopSound answers how many sounds it stopped. The FX call must find 0 and leave the VOICE
    // sound running, or the next call could not answer 1. After that stop the old handle reads as
    // empty.
    EXPECT_EQ(AudioController::StopSound("Tutorial", StreamGroup::FX), 0);
    EXPECT_EQ(AudioController::StopSound("Tutorial", StreamGroup::VOICE), 1);
    EXPECT_TRUE(sound.IsEmpty());
}

TEST_F(AudioFixture, AMissingSoundPlaysNothingAndAnswersTheEmptyHandle)
{
    EXPECT_EQ(AudioController::PlaySound("nothing-here"), PlayingSound::Empty);
    EXPECT_TRUE(log.Contains("Sound [nothing-here] not found!"));
    // A list with no known sound is refused like a single missing name. The pause "||1" alone does
    // not make a playable request.
    EXPECT_EQ(AudioController::PlaySound(std::vector<std::string> { "nothing-here", "||1" }), PlayingSound::Empty);
}

TEST_F(AudioFixture, TheListFormAddsTheIntervalBeforeEveryEntry)
{
    // Each case holds the names, the interval given to the facade, the intervals expected in the
    // request and whether the handle counts as a sequence. A single clip without an interval keeps
    // an empty list and plays as a plain sound, while the same clip with 0.5 becomes a sequence.
    // In the last case the queue has its own 1.0, and the facade offers two values for two names:
    // 1.0 + 0.5 gives 1.5, and the second 0.5 has no place.
    struct Case {
        std::vector<std::string> names;
        float interval;
        std::vector<float> intervals;
        bool sequence;
    };
    const Case cases[] {
        { { "Tutorial", "dl-1" }, 0.5f, { 0.5f, 0.5f }, true },
        { { "Tutorial" }, 0.5f, { 0.5f }, true },
        { { "Tutorial", "dl-1" }, 0.0f, { 0.0f, 0.0f }, true },
        { { "Tutorial" }, 0.0f, {}, false },
        { { "||1", "Tutorial" }, 0.5f, { 1.5f }, true }, // values beyond the queue's own are dropped
    };
    for (const Case& c : cases) {
        PlayingSound sound = AudioController::PlaySound(c.names, StreamGroup::VOICE, c.interval);
        ASSERT_TRUE(sound.HasStream()) << c.names.size() << " " << c.interval;
        EXPECT_EQ(sound.IsSequence(), c.sequence) << c.names.size() << " " << c.interval;
        // Releasing the group empties the handle and keeps one case's sound from running on into
        // the next.
        AudioController::Release(StreamGroup::VOICE);
        EXPECT_TRUE(sound.IsEmpty());
    }
    // The request the facade builds holds the intervals it adds.
    for (const Case& c : cases) {
        AudioHandler handler = AudioControllerBase::Play(c.names);
        // One value is added for each name, pauses included, so the count comes from names and not
        // from the clips found. An interval of 0 adds nothing, which leaves the single-name case
        // with an empty list.
        if (c.interval > 0.0f)
            handler.AddIntervals(std::vector<float>(c.names.size(), c.interval));
        EXPECT_EQ(handler.GetIntervals(), c.intervals) << c.names.size() << " " << c.interval;
    }
}

TEST_F(AudioFixture, OneNameWithAnIntervalStartsAfterTheInterval)
{
    PlayingSound sound = AudioController::PlaySound(std::vector<std::string> { "Tutorial" }, StreamGroup::VOICE, 0.5f);
    ASSERT_TRUE(sound.IsSequence());
    // Group 1 is VOICE, and the sound just started is the one stream this test puts there, so the
    // front element is its stream.
    Engine::AudioSource* source = Group(1).Elements().front()->Source();
    Frames(3); // 0.375 s: still in the pause
    EXPECT_FALSE(source->isPlaying());
    // Five frames make 0.625 s, past the 0.5 s pause with a frame to spare for starting the clip.
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "Tutorial");
    Frames(23); // 3.5 s: the pause and the clip
    // 28 frames have passed by now. The extra 0.25 s allows for the frames in which the end is
    // noticed and the stream is let go.
    EXPECT_TRUE(RunUntil([&] { return sound.IsEmpty(); }, 0.25f, kStep));
}

TEST_F(AudioFixture, TheCallersSourceFormsAnswerTheTimeLeftAndCallBackOnCompletion)
{
    auto* object = Engine::SceneObject::Create("Speaker");
    auto* source = object->AddComponent<Engine::AudioSource>();
    int completed = 0;
    // The form that takes a caller's source returns seconds left instead of a handle, so the end
    // is seen through the return value or the callback. The length is divided by the pitch.
    float left = AudioController::PlaySound("Button - Click", source, StreamGroup::FX, 1.0f, false, 2.0f,
        AudioAction([&completed] { ++completed; }));
    EXPECT_NEAR(left, 0.125f, 1e-4f); // 0.25 s at pitch 2
    EXPECT_EQ(source->clip()->name(), "Button - Click");
    EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
    // Two frames are 0.25 s, twice the time left, so the callback must have run, and run once.
    Frames(2);
    EXPECT_EQ(completed, 1);

    float clipsLeft = AudioController::PlaySound(std::vector { Clip("a", 1.0f), Clip("b", 1.0f) }, source,
        StreamGroup::FX, std::vector<float> { 0.5f, 0.5f });
    // 0.5 + 1 + 0.5 + 1 gives 3.0, checked as a lower bound. The source still had pitch 2 from the
    // first call; at that pitch the clips would take half the time and the sum would be about 2,
    // so the bound also shows that the pitch is not carried over.
    EXPECT_GE(clipsLeft, 3.0f); // two pauses and two clips
}

// Starting a second sound in a solo group ends the first at once, with no frame in between, and
// the first handle turns empty.
TEST_F(AudioFixture, ANewMusicStopsTheOldOneInTheSoloGroup)
{
    PlayingSound first = AudioController::PlaySound("Music1", StreamGroup::MUSIC);
    PlayingSound second = AudioController::PlaySound("Music2", StreamGroup::MUSIC);
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(second.HasStream());
    // FX is not solo: both play.
    PlayingSound a = AudioController::PlaySound(Clip("a", 1.0f));
    PlayingSound b = AudioController::PlaySound(Clip("b", 1.0f));
    EXPECT_TRUE(a.HasStream() && b.HasStream());
}

TEST_F(AudioFixture, EnableMusicIsStoredAndSurvivesARestartWhileMuteStreamsIsNot)
{
    AudioController::MuteStreams(StreamGroup::VOICE, true);
    EXPECT_TRUE(Group(1).IsMuted());
    AudioController::SetStreamsVolume(StreamGroup::FX, 0.25f);
    // The flag selects which groups are reached: true sets MUSIC and leaves FX at 0.25, false sets
    // VOICE.
    AudioController::SetStreamsVolume(0.5f, true);
    EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::FX), 0.25f);
    EXPECT_FLOAT_EQ(AudioController::GetStreamVolume(StreamGroup::MUSIC), 0.5f);
    AudioController::SetStreamsVolume(0.75f, false);
    EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::VOICE), 0.75f);

    AudioController::EnableMusic(false);
    // The stored choice is written on the next frame, so without this tick the reload below would
    // not find it.
    Tick(kStep);
    Preferences::Load(); // what a killed and restarted app finds in the file
    EXPECT_EQ(Preferences::GetInt("qevgroupmutedMUSIC"), 1);
    EXPECT_FALSE(Preferences::HasKey("qevgroupmutedVOICE"));
    EXPECT_FALSE(Preferences::HasKey("qevgroupvolumeFX"));

    // The reset drops the live groups, so the values read next come from the stored preferences or
    // from the defaults. MUSIC is muted again, while the VOICE mute and the FX volume are
    // forgotten.
    QEV::ResetMediaState();
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
    EXPECT_FALSE(AudioController::GetGroup(StreamGroup::VOICE).IsMuted());
    EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::FX), 1.0f);
}

TEST_F(AudioFixture, TheFacadesGroupLookupThrowsForAGroupThatWasNotBuiltAndTheExtensionLogs)
{
    // Two groups leave indices 0 and 1, so MUSIC at index 2 is out of range. The reset makes the
    // groups get built again from the shortened settings.
    QEV::QEVSettings::settings().audio_groups.resize(2);
    QEV::ResetMediaState();
    EXPECT_THROW(AudioController::GetGroup(StreamGroup::MUSIC), std::out_of_range);
    EXPECT_THROW(AudioController::Release(StreamGroup::MUSIC), std::out_of_range);
    EXPECT_THROW(AudioController::EnableMusic(false), std::out_of_range);
    // Playing goes through the request, whose group lookup is the guarded one.
    EXPECT_EQ(AudioController::PlaySound("Music1", StreamGroup::MUSIC), PlayingSound::Empty);
    EXPECT_THROW(QEV::Audio::Common::IsSoloGroup(StreamGroup::MUSIC), std::out_of_range);
    EXPECT_EQ(QEV::AudioHandlerExtensions::Container(StreamGroup::MUSIC), nullptr);
    EXPECT_TRUE(log.Contains("Audio Groups are not initialized!"));
    // The guarded lookup gives a null pointer only for the group that is absent; VOICE still
    // resolves to the same container the fixture sees.
    EXPECT_EQ(QEV::AudioHandlerExtensions::Container(StreamGroup::VOICE), &Group(1));
}

TEST_F(AudioFixture, CommonAnswersPerGroupAndTheSettingsMuteFollowsMusicOrFx)
{
    using QEV::Audio::Common;
    EXPECT_TRUE(Common::IsMusicLikeGroup(StreamGroup::MUSIC));
    EXPECT_FALSE(Common::IsMusicLikeGroup(StreamGroup::VOICE));
    EXPECT_TRUE(Common::IsSoloGroup(StreamGroup::MUSIC));
    EXPECT_FALSE(Common::IsSoloGroup(StreamGroup::FX));

    Group(0).Mute(true);
    EXPECT_TRUE(Common::IsGroupSettingsMuted(StreamGroup::VOICE)); // VOICE shows the FX switch
    EXPECT_TRUE(Common::IsGroupSettingsMuted(StreamGroup::FX));
    EXPECT_FALSE(Common::IsGroupSettingsMuted(StreamGroup::MUSIC));
    Group(0).Mute(false);
    Group(1).Mute(true);
    // VOICE itself is muted here, yet the answer is false because the FX mute decides it. The
    // volume below is not redirected in this way: it is VOICE's own 0.5.
    EXPECT_FALSE(Common::IsGroupSettingsMuted(StreamGroup::VOICE));
    Group(1).SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Common::GetGroupVolume(StreamGroup::VOICE), 0.5f);

    AudioHandler handler = AudioControllerBase::Play(std::vector { Clip("a", 1.0f) });
    // The extension turns the enum value into the plain index the request keeps, which is 2 for
    // MUSIC.
    QEV::AudioHandlerExtensions::SetGroup(handler, StreamGroup::MUSIC);
    EXPECT_EQ(handler.GroupIndex(), 2);
}

} // namespace
