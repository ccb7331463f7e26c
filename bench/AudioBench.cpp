// One frame of the audio with 64 sounds playing in the FX, VOICE and MUSIC groups: single clips
// watched by their stop monitors, queues with pauses, and volume fades. Measures the time of a
// whole engine frame (routines and source playback included); a steady frame allocates nothing
// (tests/media checks that).
#include "core/services/NextFrameCall.h"
#include "media/MediaRegistration.h"
#include "media/audio/AudioControllerBase.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QEV::Audio;

std::vector<PlayingSound> StartSounds(int count)
{
    Engine::Reset();
    QEV::NextFrameCall::EnsureAgent();
    QEV::RegisterMedia();
    // The MUSIC group plays solo by default; here it keeps all of its sounds.
    AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC)->SetSolo(false);
    std::vector<PlayingSound> sounds;
    for (int i = 0; i < count; ++i) {
        const int group = i % 3;
        // Long clips, so that nothing ends while the benchmark runs.
        auto clip = std::make_shared<Engine::AudioClip>("s" + std::to_string(i), 1.0e6f, 44100);
        AudioHandler handler = AudioControllerBase::Play(std::vector<Engine::AudioClipPtr> { clip, clip }).Group(group);
        if (i % 4 != 3)
            handler = AudioControllerBase::Play(std::vector<Engine::AudioClipPtr> { clip }).Group(group);
        else
            handler.Intervals({ 0.0f, 0.5f });
        sounds.push_back(handler.Start());
        if (i % 8 == 0)
            sounds.back().FadeVolume(0.0f, 1.0e5f);
    }
    for (int i = 0; i < 10; ++i)
        Engine::Tick(1.0f / 60.0f);
    return sounds;
}

void AudioFrame_Ours(benchmark::State& state)
{
    std::vector<PlayingSound> sounds = StartSounds(int(state.range(0)));
    for (auto _ : state)
        Engine::Tick(1.0f / 60.0f);
    int playing = 0;
    for (const PlayingSound& sound : sounds)
        playing += sound.IsPlaying() ? 1 : 0;
    state.counters["playing"] = playing;
    Engine::Reset();
}

BENCHMARK(AudioFrame_Ours)->Arg(64);

} // namespace
