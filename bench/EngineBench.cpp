// The cost of an idle frame: 1,000 components with frame hooks and nothing queued.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <benchmark/benchmark.h>

namespace {

// Both hooks bump the same counter, so a steady frame adds two per component. DoNotOptimize keeps
// the increments from being optimised away.
class Idle final : public Engine::Component {
public:
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
    void OnLateFrame() override { benchmark::DoNotOptimize(++frames); }
    int frames { 0 };
};

// Splits the count into roots of ten: 1,000 gives 100 roots, each with nine children.
void BuildScene(int components)
{
    Engine::Reset();
    int perRoot = 10;
    for (int made = 0; made < components; made += perRoot) {
        Engine::SceneObject* root = Engine::SceneObject::Create("Root");
        root->AddComponent<Idle>();
        // The second condition cuts the last group short: for 25 components the third root starts
        // at 20 and gets four children, not nine.
        for (int j = 1; j < perRoot && made + j < components; ++j)
            Engine::SceneObject::CreateChild("Child", root->GetTransform())->AddComponent<Idle>();
    }
    for (int i = 0; i < 3; ++i) // every component started, lists warm
        Engine::Tick(1.0f / 60.0f);
}

void IdleFrame(benchmark::State& state)
{
    BuildScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Engine::Tick(1.0f / 60.0f);
    // One item is one component's frame, so the reported rate is per component.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Reset();
}

} // namespace

BENCHMARK(IdleFrame)->Arg(1000);
