/*
 * Plays clips of known length through the request builder and checks what the returned handle
 * reports as frames pass. A request gathers group, volume, pitch and listeners, Start turns it
 * into a PlayingSound, and Frames, Tick or RunFor then move the sound on. Two frames take 0.25 s
 * off a clip at normal pitch, so a frame is worth 0.125 s, and the frame counts follow from that.
 * Streams are pooled, so a handle has to go empty when its own sound ends, even if the stream
 * plays again. Group 0 is the default, phrases use group 1 and music uses group 2.
 */
#include "media/audio/AudioHandler.h"
#include "tests/media/audio/AudioFixture.h"

namespace AudioTest {
namespace {

using QEV::Audio::AudioAction;

TEST_F(AudioFixture, AHandleReportsWhatIsLeftAndGoesEmptyWhenTheSoundEnds)
{
    std::vector<std::string> order;
    // Declared apart from its assignment because the stop listener captures it by reference and
    // reads it when the sound ends.
    PlayingSound sound;
    sound = AudioControllerBase::Play(std::vector { Clip("a", 0.5f) })
                .OnStop(AudioAction([&] { order.push_back(sound.IsPlaying() ? "stop, live" : "stop, empty"); }))
                .OnComplete(AudioAction([&] { order.push_back("complete"); }))
                .Start();
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.25f);
    EXPECT_FLOAT_EQ(float(sound), 0.25f);
    // Copied while the sound still runs, to show that a copy goes empty together with the handle
    // it came from.
    PlayingSound copy = sound;
    // Five frames in all make 0.625 s, one frame more than the 0.5 s clip needs.
    Frames(3);
    // The handle is already empty inside the stop listener, so a listener can't use it to reach
    // the stream that has just ended.
    EXPECT_EQ(order, (std::vector<std::string> { "stop, empty", "complete" }));
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(copy.HasStream());
    EXPECT_EQ(sound, PlayingSound::Empty);

    // The counts below start from an empty log. On an ended handle both times fall back to 0.1
    // instead of 0, the two reads together log one message, and reading Empty adds none.
    log.Clear();
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.1f);
    EXPECT_FLOAT_EQ(sound.Length(), 0.1f);
    EXPECT_EQ(log.Count("Can not access the stream because it is already completed!"), 1u);
    EXPECT_FLOAT_EQ(PlayingSound::Empty.TimeLeft(), 0.1f);
    EXPECT_EQ(log.Count("Can not access the stream because it is already completed!"), 1u);

    // A later sound on the same pooled stream is not reached through the old handle.
    PlayingSound next = AudioControllerBase::Play(std::vector { Clip("b", 1.0f) }).Start();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_NE(sound, next);

    bool late = false;
    // A listener added after the end isn't lost: it is put off to the next frame and not called
    // from inside OnComplete.
    sound.OnComplete(AudioAction([&] { late = true; }));
    EXPECT_FALSE(late);
    Tick(kStep);
    EXPECT_TRUE(late);
}

TEST_F(AudioFixture, ARequestWithoutClipsCallsItsActionsNextFrame)
{
    // With nothing to play, Start returns Empty at once, yet both listeners still run one frame
    // later, so a caller waiting for the end isn't left hanging.
    std::vector<std::string> order;
    PlayingSound sound = AudioHandler()
                             .OnComplete(AudioAction([&] { order.push_back("complete"); }))
                             .OnStop(AudioAction([&] { order.push_back("stop"); }))
                             .Start();
    EXPECT_EQ(sound, PlayingSound::Empty);
    EXPECT_TRUE(order.empty());
    Tick(kStep);
    EXPECT_EQ(order, (std::vector<std::string> { "complete", "stop" }));
}

TEST_F(AudioFixture, AFadingStopEndsAtTheTimeLeftAndNeverReportsCompletion)
{
    int completed = 0;
    int stopped = 0;
    PlayingSound sound = AudioControllerBase::Play(std::vector { Clip("a", 1.0f) })
                             .OnComplete(AudioAction([&] { ++completed; }))
                             .OnStop(AudioAction([&] { ++stopped; }))
                             .Start();
    Frames(4);
    ASSERT_FLOAT_EQ(sound.TimeLeft(), 0.5f);
    // The fade asks for 2 s but the clip has 0.5 s left. Three frames later 0.125 s remains and
    // the volume has dropped; three more frames pass the end of the clip, and the sound is over
    // long before the 2 s are up.
    sound.Stop(2.0f);
    Frames(3);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_LT(sound.Volume(), 1.0f);
    Frames(3);
    EXPECT_FALSE(sound.IsPlaying());
    // Extra time, so a second stop call or a late completion would show in the counters.
    RunFor(1.0f, kStep);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(AudioFixture, ASecondFadeReplacesTheFirst)
{
    bool firstDone = false;
    bool secondDone = false;
    PlayingSound sound = AudioControllerBase::Play(std::vector { Clip("a", 10.0f) }).Start();
    sound.FadeVolume(0.0f, 1.0f, AudioAction([&] { firstDone = true; }));
    // A quarter of the first fade has passed when the second one takes over. The replaced fade
    // drops its callback, and the run of 2 s outlasts both fades.
    Frames(2);
    sound.FadeVolume(1.0f, 0.5f, AudioAction([&] { secondDone = true; }));
    RunFor(2.0f, kStep);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(sound.Volume(), 1.0f);
}

TEST_F(AudioFixture, AFadeLeftOnAnIdleStreamDoesNotTouchItsNextSound)
{
    AudioControllerBase::Play(std::vector { Clip("a", 0.25f) }).Start();
    // The 0.25 s clip is over after two frames, so its stream is idle by now.
    Frames(4);
    Group(0).StopSounds(1.0f); // the stream is idle: nothing to fade
    PlayingSound next = AudioControllerBase::Play(std::vector { Clip("b", 5.0f) }).Start();
    // Runs past the 1 s fade, but not past the 5 s clip, so a fade carried over would show as a
    // lower volume or a stopped sound.
    RunFor(2.0f, kStep);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(next.Volume(), 1.0f);
}

TEST_F(AudioFixture, APausedSoundIsNotCompletedAndGoesOnAfterResume)
{
    int completed = 0;
    PlayingSound sound
        = AudioControllerBase::Play(std::vector { Clip("a", 0.5f) }).OnComplete(AudioAction([&] { ++completed; })).Start();
    sound.Pause(true); // before the source could advance
    // Four times the clip's length. A paused sound still counts as playing, so code that polls
    // IsPlaying doesn't take a pause for the end.
    RunFor(2.0f, kStep);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.IsPaused());
    EXPECT_EQ(completed, 0);
    sound.Pause(false);
    RunFor(1.0f, kStep);
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioFixture, ANonDuplicateRequestJoinsTheRunningSound)
{
    std::vector<std::string> order;
    const Engine::AudioClipPtr clip = Clip("tune", 0.5f);
    PlayingSound first = AudioControllerBase::Play(std::vector { clip })
                             .Group(2)
                             .OnComplete(AudioAction([&] { order.push_back("first"); }))
                             .Start();
    // Same clip, same group and no duplicates allowed: the request returns the running sound,
    // applies its own volume and pitch to it, and adds its listener behind the first one.
    PlayingSound second = AudioControllerBase::Play(std::vector { clip })
                              .Group(2)
                              .AllowDuplicate(false)
                              .Volume(0.5f)
                              .Pitch(2.0f)
                              .OnComplete(AudioAction([&] { order.push_back("second"); }))
                              .Start();
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(first.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(first.Pitch(), 2.0f);
    // Joining is not a solo stop, so the first sound's completion listener causes no refusal here.
    EXPECT_FALSE(log.Contains("cannot be stopped due to SOLO playback"));
    RunFor(1.0f, kStep);
    EXPECT_EQ(order, (std::vector<std::string> { "first", "second" }));
}

TEST_F(AudioFixture, MusicThatFadesOutIsNotJoinedByTheNextRequest)
{
    AudioControllerBase::PlayMusic(Clip("Theme", 60.0f));
    // Starts a 2 s fade-out, so the stream still sounds when the same clip is asked for again. Had
    // the new request joined it, the music would be gone after the 3 s run.
    AudioControllerBase::StopSound("Theme", 2.0f);
    PlayingSound again = AudioControllerBase::PlayMusic(Clip("Theme", 60.0f));
    RunFor(3.0f, kStep);
    EXPECT_TRUE(again.IsPlaying());
}

TEST_F(AudioFixture, SoloMusicStopsTheOtherMusicUnlessItAwaitsCompletion)
{
    PlayingSound first = AudioControllerBase::PlayMusic(Clip("One", 60.0f));
    // Starts at -1 so that an event reporting 0 stopped sounds differs from no event at all.
    int stoppedCount = -1;
    Group(2).OnStopSound += [&](std::optional<std::string_view> name, int& count) {
        // A call without a name is the stop of the whole group, the kind that solo playback makes;
        // calls for a named sound are left out of the count.
        if (!name)
            stoppedCount = count;
    };
    PlayingSound second = AudioControllerBase::PlayMusic(Clip("Two", 60.0f));
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(stoppedCount, 1);

    // Even an empty completion listener protects the sound: the next solo request leaves it
    // playing, logs why, and both tracks run side by side.
    second.OnComplete(AudioAction([] {}));
    PlayingSound third = AudioControllerBase::PlayMusic(Clip("Three", 60.0f));
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_TRUE(log.Contains("[MUSIC] Sound Two cannot be stopped due to SOLO playback, as it has listeners for OnComplete."));
    EXPECT_EQ(stoppedCount, 0); // one stream, left playing
}

TEST_F(AudioFixture, ARequestStartsOnceAndRefusesLateChanges)
{
    AudioHandler handler = AudioControllerBase::Play(std::vector { Clip("a", 0.25f) });
    PlayingSound sound = handler.Start();
    // The group is fixed once the sound has started, so the change is logged and dropped. Volume,
    // in contrast, is passed on to the running sound.
    handler.Group(1);
    EXPECT_TRUE(log.Contains("Can't be changed Group after start"));
    EXPECT_EQ(handler.GroupIndex(), 0);
    handler.Volume(0.5f);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.5f);
    Frames(4);
    EXPECT_FALSE(sound.IsPlaying());
    // Asking a used request for its sound after the end doesn't start the clip a second time,
    // which the idle group confirms.
    PlayingSound again = handler.Playing();
    EXPECT_FALSE(again.IsPlaying());
    EXPECT_FALSE(Group(0).IsSoundPlayingAny());
}

TEST_F(AudioFixture, TheTalkingAnimationRunsOnlyWhileThePhrasePlays)
{
    std::vector<bool> talking;
    PlayingSound phrase = AudioControllerBase::Play(std::vector { Clip("hello", 0.25f) }).StartPhrase([&](bool on) {
        talking.push_back(on);
    });
    // The animation is switched on before StartPhrase returns, with no frame in between.
    EXPECT_EQ(talking, std::vector<bool> { true });
    Frames(4);
    EXPECT_EQ(talking, (std::vector<bool> { true, false }));

    // A phrase refused by its muted group calls the animation with neither true nor false, so
    // there is nothing to switch off.
    Group(1).Mute(true);
    talking.clear();
    PlayingSound muted = AudioControllerBase::Play(std::vector { Clip("hello", 0.25f) }).StartPhrase([&](bool on) {
        talking.push_back(on);
    });
    EXPECT_EQ(muted, PlayingSound::Empty);
    EXPECT_TRUE(talking.empty());
}

TEST_F(AudioFixture, PitchFollowsTheTimeScaleWhenTheGroupAsks)
{
    Group(0).SetHandleTimeScale(true);
    PlayingSound sound = AudioControllerBase::Play(std::vector { Clip("a", 10.0f) }).Pitch(1.5f).Start();
    PlayingSound free = AudioControllerBase::Play(std::vector { Clip("b", 10.0f) }).IgnorePause(true).Start();
    // The first sound's pitch becomes 1.5 * 0.5 = 0.75. The second ignores pauses and is left out
    // of the scaling, so it stays at 1.0.
    Engine::Time::SetTimeScale(0.5f);
    Frames(2);
    Engine::AudioSource* source = nullptr;
    ASSERT_TRUE(sound.TryGetSource(source));
    EXPECT_FLOAT_EQ(source->pitch(), 0.75f);
    ASSERT_TRUE(free.TryGetSource(source));
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    // The pitch of 1.5 is back at once, without a frame in between.
    Group(0).SetHandleTimeScale(false);
    ASSERT_TRUE(sound.TryGetSource(source));
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
}

TEST_F(AudioFixture, ADestroyedSourceEndsTheSoundWithoutHarm)
{
    auto* own = Engine::SceneObject::Create("Own")->AddComponent<Engine::AudioSource>();
    int stopped = 0;
    // Start is given a source owned by the test, so the source can be destroyed while the 5 s clip
    // is still running.
    PlayingSound sound
        = AudioControllerBase::Play(std::vector { Clip("a", 5.0f) }).OnStop(AudioAction([&] { ++stopped; })).Start(own);
    Engine::Destroy(own->GetSceneObject());
    // The stream finds its source gone, empties the handle and reports the stop once.
    Frames(3);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(stopped, 1);
}

} // namespace
} // namespace AudioTest
