#include "tests/media/audio/AudioFixture.h"
#include "tests/support/AllocationCounter.h"

namespace AudioTest {
namespace {

// 64 sounds in three groups (single clips with stop monitors, queues, fades): once they run, a
// frame allocates nothing.
TEST_F(AudioFixture, ASteadyFrameWithSixtyFourSoundsAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is off under the sanitizers";
    std::vector<PlayingSound> sounds;
    for (int i = 0; i < 64; ++i) {
        const int group = i % 2; // FX and VOICE; MUSIC is solo
        if (i % 4 == 3) {
            sounds.push_back(AudioControllerBase::Play(std::vector { Clip("q", 30.0f), Clip("r", 30.0f) })
                    .Group(group)
                    .Intervals({ 0.0f, 0.5f })
                    .Start());
        } else {
            sounds.push_back(AudioControllerBase::Play(std::vector { Clip("s" + std::to_string(i), 30.0f) }).Group(group).Start());
        }
        if (i % 8 == 0)
            sounds.back().FadeVolume(0.0f, 50.0f);
    }
    sounds.push_back(AudioControllerBase::PlayMusic(Clip("m", 60.0f)));
    Frames(10);
    TestSupport::AllocationCounter::Start();
    Frames(10);
    const size_t allocations = TestSupport::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0u);
    for (const PlayingSound& sound : sounds)
        EXPECT_TRUE(sound.IsPlaying());
}

} // namespace
} // namespace AudioTest
