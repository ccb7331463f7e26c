// The cost of an idle frame: N components with frame and late-frame hooks and nothing queued.
// IdleFrame_Ours runs Engine::Tick over them; IdleFrame_Peer is the plain code it is measured
// against: a vector of pointers to a class with virtual hooks, each call behind an
// `enabled && active` check.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPerRoot = 10; // each root object carries nine children

class Idle final : public Engine::Component {
public:
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
    void OnLateFrame() override { benchmark::DoNotOptimize(++frames); }
    int frames { 0 };
};

void BuildScene(int components)
{
    Engine::Reset();
    for (int made = 0; made < components; made += kPerRoot) {
        Engine::SceneObject* root = Engine::SceneObject::Create("Root");
        root->AddComponent<Idle>();
        for (int j = 1; j < kPerRoot && made + j < components; ++j)
            Engine::SceneObject::CreateChild("Child", root->GetTransform())->AddComponent<Idle>();
    }
    for (int i = 0; i < 3; ++i) // every component started, lists warm
        Engine::Tick(kFrame);
}

void IdleFrame_Ours(benchmark::State& state)
{
    BuildScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Engine::Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Reset();
}

} // namespace

// The peer's classes have external linkage, as a game's own behaviours in their own files would:
// the compiler cannot see every class that overrides the hooks, so each call stays a virtual call.
namespace FrameBenchPeer {

class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void OnFrame() { }
    virtual void OnLateFrame() { }
    bool enabled { true };
    bool active { true };
};

class Idle : public Behaviour {
public:
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
    void OnLateFrame() override { benchmark::DoNotOptimize(++frames); }
    int frames { 0 };
};

} // namespace FrameBenchPeer

namespace {

void IdleFrame_Peer(benchmark::State& state)
{
    using FrameBenchPeer::Behaviour;
    std::vector<std::unique_ptr<Behaviour>> owned;
    std::vector<Behaviour*> behaviours;
    for (int64_t i = 0; i < state.range(0); ++i) {
        owned.push_back(std::make_unique<FrameBenchPeer::Idle>());
        behaviours.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (Behaviour* behaviour : behaviours) {
            if (behaviour->enabled && behaviour->active)
                behaviour->OnFrame();
        }
        for (Behaviour* behaviour : behaviours) {
            if (behaviour->enabled && behaviour->active)
                behaviour->OnLateFrame();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(IdleFrame_Ours)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(IdleFrame_Peer)->Arg(1000)->Arg(10000)->Arg(100000);
