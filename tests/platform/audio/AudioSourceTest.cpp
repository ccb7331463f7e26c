/*
 * Checks clip loading and the playback of audio sources frame by frame. Clips come either from the
 * resource clip lists or, for the playback tests, from a helper that puts a made-up clip on a new
 * scene object. Playback moves only when frames run, so the tests set a source up, tick it by
 * exact steps and read its position. The listener's pause and volume are shared by all sources,
 * and Engine::Reset clears the pause.
 */
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace Engine;

// Frames of 1/8 s and clips whose lengths are multiples of it keep every position exact.
constexpr float kStep = 0.125f;

class AudioSourceTest : public EngineTest {
protected:
    // The length is in seconds. At 8000 samples per second a position of 0.25 s is sample 2000.
    AudioSource* MakeSource(float length = 1.0f)
    {
        AudioSource* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>("Clip", length, 8000));
        return source;
    }
};

TEST_F(AudioSourceTest, ClipsComeFromTheResourceClipList)
{
    AudioClipPtr click = AudioClips::Load("Sounds/NonLanguage", "Button - Click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->length(), 0.25f);
    EXPECT_EQ(click->frequency(), 44100);
    // 0.25 s at 44100 samples per second gives 11025.
    EXPECT_EQ(click->samples(), 11025);
    EXPECT_EQ(AudioClips::Load("Sounds/NonLanguage", "Missing"), nullptr);
    EXPECT_TRUE(AudioClips::LoadAll("Sounds/NoSuchFolder").empty());
}

TEST_F(AudioSourceTest, DamagedClipListsAreReportedAndBadEntriesSkipped)
{
    const auto root = TempDir() / "res";
    std::filesystem::create_directories(root / "Broken");
    std::filesystem::create_directories(root / "Mixed");
    // The text breaks off in the middle of an entry, so the file as a whole cannot be parsed and
    // yields no clips.
    std::ofstream(root / "Broken" / "Clips.json") << "{ \"clips\": [ { \"name\": \"a\", ";
    // Entry 0 is good, entry 1 has no length, entry 2 lacks its sample rate and entry 3 is not an
    // object. One bad entry must not cost the others, so the good one still loads.
    std::ofstream(root / "Mixed" / "Clips.json")
        << R"({"clips":[{"name":"good","length":1.5,"sampleRate":100},{"name":"zero","length":0,"sampleRate":100},)"
        << R"({"name":"norate","length":1}, 7]})";
    // Resource paths are looked up under the temporary folder from here on, so this must come
    // before loading.
    Resources::SetRoot(root.string());

    EXPECT_TRUE(AudioClips::LoadAll("Broken").empty());
    EXPECT_TRUE(log.Contains("\"Broken/Clips\" is damaged"));
    const auto& mixed = AudioClips::LoadAll("Mixed");
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0]->name(), "good");
    EXPECT_EQ(mixed[0]->samples(), 150);
    EXPECT_TRUE(log.Contains("entry 1 of \"Mixed/Clips\" is skipped"));
    EXPECT_TRUE(log.Contains("entry 3 of \"Mixed/Clips\" is skipped"));
}

TEST_F(AudioSourceTest, PlayAdvancesWithTheFramesByPitchAndEndsNaturally)
{
    AudioSource* source = MakeSource(1.0f);
    // Each frame moves the position by 0.125 * 2 = 0.25 s, so the clip of one second ends in the
    // fourth frame.
    source->SetPitch(-2.0f); // the magnitude counts
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Tick(kStep);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_EQ(source->timeSamples(), 2000);
    Tick(kStep);
    Tick(kStep);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    Tick(kStep);
    EXPECT_FALSE(source->isPlaying());
    // A clip that ends by itself goes back to the start instead of resting at its length.
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndLoopsWrap)
{
    AudioSource* source = MakeSource(0.5f);
    source->SetLoop(true);
    source->Play();
    Tick(kStep);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    RunFor(1.0f, kStep);
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    source->UnPause();
    // Half a second is one full pass of the clip, so the position wraps round to the 0.125 s it
    // was paused at.
    RunFor(0.5f, kStep);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt)
{
    AudioSource* held = MakeSource(2.0f);
    AudioSource* free = MakeSource(2.0f);
    free->SetIgnoreListenerPause(true);
    held->Play();
    free->Play();
    AudioListener::SetPause(true);
    Tick(kStep);
    EXPECT_EQ(held->time(), 0.0f);
    // Unlike the source's own Pause, the listener's pause leaves the source playing; only its
    // position stands still.
    EXPECT_TRUE(held->isPlaying());
    EXPECT_FLOAT_EQ(free->time(), 0.125f);
    AudioListener::SetPause(false);
    Time::SetTimeScale(0.0f); // audio runs in real time
    Tick(kStep);
    EXPECT_FLOAT_EQ(held->time(), 0.125f);
}

TEST_F(AudioSourceTest, SettingsAreClampedAndTheClipRewinds)
{
    AudioSource* source = MakeSource(1.0f);
    source->SetVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetTime(5.0f);
    // The position is limited to the clip's length of one second.
    EXPECT_EQ(source->time(), 1.0f);
    source->Play();
    // A new clip stops the playback and rewinds, so the old position is not carried over.
    source->SetClip(std::make_shared<AudioClip>("Other", 1.0f, 100));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioSourceTest, PlaybackGoesOnAfterAnEngineReset)
{
    // A source is playing and the listener is paused when the reset comes; neither may hold up the
    // source made afterwards.
    MakeSource()->Play();
    AudioListener::SetPause(true);
    Engine::Reset();
    EXPECT_FALSE(AudioListener::pause());
    AudioSource* source = MakeSource(1.0f);
    source->Play();
    Tick(kStep);
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
}

} // namespace
