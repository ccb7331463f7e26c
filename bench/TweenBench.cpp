// The tween core's frame: 1,000 eased float tweens advanced by one frame, against tweeny with the
// same ease, duration and frame time. Both loop for ever, so every iteration does the same work.
#include "platform/engine/Time.h"
#include "platform/tween/Library.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>
#include <vector>

namespace {

constexpr float DurationSeconds = 1.0f;
constexpr uint32_t DurationMilliseconds = 1000;
constexpr float FrameSeconds = 0.016f;
constexpr int32_t FrameMilliseconds = 16;

void TweenUpdate_Ours(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Engine::Time::Reset();
    Tween::Library::Reset();
    Tween::Library::Init(false, true, Tween::LogBehaviour::Default);
    Tween::Library::SetTweensCapacity(count, 10);
    std::vector<float> values(size_t(count), 0.0f);
    for (float& value : values) {
        float* target = &value;
        Tween::Library::To([target] { return *target; }, [target](float v) { *target = v; }, 1.0f, DurationSeconds)
            .SetEase(Tween::Ease::OutQuad)
            .SetLoops(-1);
    }
    // One frame time for every advance: the library reads it from the clock.
    Engine::Time::Advance(FrameSeconds);
    Tween::Library::Advance(); // every tween started: start values read

    for (auto _ : state) {
        Tween::Library::Advance();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    Tween::Library::Reset();
    Engine::Time::Reset();
}

void TweenUpdate_Peer(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(size_t(count), 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(size_t(count));
    for (float& value : values) {
        float* target = &value;
        tweens.push_back(tweeny::from(0.0f)
                             .to(1.0f)
                             .during(DurationMilliseconds)
                             .via(tweeny::easing::quadraticOut)
                             .onStep([target](float v) {
                                 *target = v;
                                 return false;
                             }));
    }
    for (auto& tween : tweens)
        tween.step(FrameMilliseconds);

    for (auto _ : state) {
        for (auto& tween : tweens) {
            if (tween.progress() >= 1.0f)
                tween.seek(0.0f, true); // loop back to the start, as the endless tweens above do
            tween.step(FrameMilliseconds);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(TweenUpdate_Ours)->Arg(1000);
BENCHMARK(TweenUpdate_Peer)->Arg(1000);
