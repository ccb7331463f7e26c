// The picture of the ride (see RideBoot.h) drawn by the software renderer, as the window draws
// it after each frame: on an off-screen target of the window's size (1280 x 720) and of the
// engine's whole screen (1920 x 1080, the size of a screenshot). RideDraw is the drawing alone;
// WindowedRideFrame is a frame of the ride and its picture. No peer: they report the time per
// frame, which must stay within 4 ms, and the heap allocations per steady frame
// ("allocs_per_frame").
// TranslucentFill is the screen fade's half-dark rectangle over the whole target: ours blends on
// the surface itself, the peer is the software renderer's own blended fill.
#include "bench/RideBoot.h"
#include "platform/engine/Engine.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

namespace {

using namespace Bench;

void DrawRide(benchmark::State& state, bool tick)
{
    RideRun ride(state, "dorlobus-render-bench");
    if (!ride.ok())
        return;
    const int width = static_cast<int>(state.range(0));
    Render::OffscreenTarget target(width, width * 9 / 16);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    Render::SceneRenderer renderer;
    // Warm: the texts and the lists have their pictures and their room.
    for (int i = 0; i < 3; ++i) {
        Engine::Tick(RideFrameSeconds);
        renderer.Draw(target.painter());
    }
    ride.StartCounting();
    for (auto _ : state) {
        if (tick)
            Engine::Tick(RideFrameSeconds);
        renderer.Draw(target.painter());
    }
    ride.Finish();
}

void RideDraw(benchmark::State& state)
{
    DrawRide(state, false);
}

void WindowedRideFrame(benchmark::State& state)
{
    DrawRide(state, true);
}

void TranslucentFill_Ours(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    Render::OffscreenTarget target(width, width * 9 / 16);
    target.painter().BeginFrame(Render::SceneRenderer::Background);
    for (auto _ : state)
        target.painter().FillRect(Engine::Rect(0.0f, 0.0f, 1920.0f, 1080.0f), { 0.0f, 0.0f, 0.0f, 0.5f });
}

void TranslucentFill_Peer(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, width * 9 / 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 128);
    for (auto _ : state) {
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

} // namespace

BENCHMARK(TranslucentFill_Ours)->Arg(1280)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(TranslucentFill_Peer)->Arg(1280)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(RideDraw)->Arg(1280)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowedRideFrame)->Arg(1280)->Arg(1920)->Unit(benchmark::kMicrosecond);
