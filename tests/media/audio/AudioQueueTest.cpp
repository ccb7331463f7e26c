/*
 * Checks how a list of sound names and pauses becomes clips with intervals, and how such a
 * sequence then plays. An entry starting with "||" is a pause in seconds; the pauses before a clip
 * are summed into its interval, and a pause after the last clip becomes one extra interval. The
 * later tests start such requests and step frames of 0.125 s to check pauses, repeats, callbacks
 * and the estimated length.
 */
#include "tests/media/audio/AudioFixture.h"

namespace AudioTest {
namespace {

// The entries to play, with the clip names and intervals expected from them. The intervals are
// empty for a lone clip, or one per clip, plus one more for a closing pause.
struct QueueCase {
    std::vector<std::string> items;
    std::vector<std::string> clips;
    std::vector<float> intervals;
};

// Sound names from the built-in clip data: "Coin" and "Winner" exist, "missing" does not.
TEST_F(AudioFixture, SoundQueuesTurnPausesIntoIntervals)
{
    // In the first case 1 and 0.5 add up to 1.5 before "Winner", and the closing 2 stays as a
    // third interval. A missing sound is left out but the pause before it is kept. A pause that is
    // not a number counts as 0.
    const std::vector<QueueCase> cases {
        { { "||0.5", "Coin", "||1", "||0.5", "Winner", "||2" }, { "Coin", "Winner" }, { 0.5f, 1.5f, 2.0f } },
        { { "||1", "missing", "Coin" }, { "Coin" }, { 1.0f } },
        { { "||x", "Coin", "Winner" }, { "Coin", "Winner" }, { 0.0f, 0.0f } },
        { { "coin" }, { "Coin" }, {} },
    };
    for (const QueueCase& item : cases) {
        AudioHandler handler = AudioControllerBase::Play(item.items);
        std::vector<std::string> names;
        for (const auto& clip : handler.Clips())
            names.push_back(clip->name());
        EXPECT_EQ(names, item.clips) << item.items.front();
        EXPECT_EQ(handler.GetIntervals(), item.intervals) << item.items.front();
    }
    EXPECT_TRUE(AudioControllerBase::Play(std::vector<std::string> { "missing", "||1" }).Clips().empty());
    EXPECT_TRUE(log.Contains("No sound was found for a queue! Sound Names: missing, ||1"));
    EXPECT_TRUE(AudioControllerBase::Play(std::vector<std::string> {}).Clips().empty());
    EXPECT_TRUE(log.Contains("ArgumentNull - Audio clip names can not be empty!"));
    EXPECT_TRUE(log.Contains("Sound [missing] not found!"));
}

TEST_F(AudioFixture, LocalisedSoundsComeFromTheCurrentLanguage)
{
    Engine::AudioClipPtr clip = AudioControllerBase::GetSound("tutorial");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Tutorial");
}

TEST_F(AudioFixture, AQueueWithAPauseBeforeItsSoundWaitsThePause)
{
    PlayingSound sound = AudioControllerBase::Play(std::vector<std::string> { "||1", "missing", "Coin" }).Start();
    EXPECT_TRUE(sound.IsSequence());
    // Seven frames are 0.875 s, still inside the pause of one second; two more make 1.125 s, and
    // the clip must be playing.
    Frames(7);
    EXPECT_FALSE(sound.Clip() && Group(0).IsSoundPlaying("Coin", false));
    Frames(2);
    EXPECT_TRUE(Group(0).IsSoundPlaying("Coin", false));
}

// Two clips, intervals [0.5, 0, 1], three times: (0.5 pause, c1, c2, 1 pause) × 3, one completion.
TEST_F(AudioFixture, ARepeatedSequencePlaysItsPausesAndCompletesOnce)
{
    int completed = 0;
    int stopped = 0;
    PlayingSound sound = AudioControllerBase::Play(std::vector { Clip("c1", 0.25f), Clip("c2", 0.5f) })
                             .Intervals({ 0.5f, 0.0f, 1.0f })
                             .Loops(3)
                             .OnComplete(QEV::Audio::AudioAction([&] { ++completed; }))
                             .OnStop(QEV::Audio::AudioAction([&] { ++stopped; }))
                             .Start();
    Engine::AudioSource* source = nullptr;
    ASSERT_TRUE(sound.TryGetSource(source));
    std::vector<std::string> heard;
    float elapsed = 0.0f;
    // The limit of 20 s keeps the loop from running forever if the sequence fails to end.
    while (sound.IsPlaying() && elapsed < 20.0f) {
        Tick(kStep);
        elapsed += kStep;
        // Silence is noted as "-", and only changes are recorded. "c1" never follows itself
        // directly, so counting its entries counts how often it was started.
        const std::string now = source->isPlaying() ? source->clip()->name() : "-";
        if (heard.empty() || heard.back() != now)
            heard.push_back(now);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "c1"), 3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "c2"), 3);
    // Each round: 0.5 + 0.25 + 0.5 + 1 seconds, and a few frames of hand-over.
    EXPECT_GE(elapsed, 3 * 2.25f);
    // The rounds take 6.75 s in total; five spare frames per round put the upper limit at 8.625 s.
    EXPECT_LE(elapsed, 3 * 2.25f + 3 * 5 * kStep);
}

TEST_F(AudioFixture, AnEndlessSequenceNeverCompletesAndReportsItsStop)
{
    int completed = 0;
    int stopped = 0;
    PlayingSound sound = AudioControllerBase::Play(std::vector { Clip("a", 0.25f), Clip("b", 0.25f) })
                             .Loop(true)
                             .OnComplete(QEV::Audio::AudioAction([&] { ++completed; }))
                             .OnStop(QEV::Audio::AudioAction([&] { ++stopped; }))
                             .Start();
    // Five seconds are about ten rounds of the two 0.25 s clips. Looping reports no completion,
    // and Stop calls the stop callback before it returns.
    RunFor(5.0f, kStep);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.Loop());
    sound.Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(AudioFixture, FullLengthCountsIntervalsBeforeClipsAndThePitch)
{
    AudioHandler handler(std::vector { Clip("a", 1.0f), Clip("b", 2.0f) });
    handler.Pitch(2.0f).Intervals({ 0.5f, 0.0f, 3.0f });
    // The estimate adds the length of the last frame for each pause it counts, so a frame of known
    // length has to pass first.
    Tick(kStep);
    // The fixed 0.1, the pause 0.5, the first clip 1/2, a frame, the second clip 2/2 and a frame
    // give 2.35. The pitch shortens the clips but not the pauses, and the closing 3 s pause is not
    // counted.
    EXPECT_FLOAT_EQ(handler.CalculateFullLength(), 0.1f + 0.5f + 0.5f + kStep + 1.0f + kStep);
    EXPECT_FLOAT_EQ(AudioHandler().CalculateFullLength(), 0.1f);
}

} // namespace
} // namespace AudioTest
