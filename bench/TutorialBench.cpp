// The frame of a screen full of hint fingers: 100 fingers, each playing an endlessly looping
// gesture step (swipes at a place and between points, drags, drags-and-drops, zooms, twists,
// circles and wipes in turn), advanced by Engine::Tick. No peer: it measures the time per frame.
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/tween/Library.h"
#include "shell/tutorials/Circle.h"
#include "shell/tutorials/Drag.h"
#include "shell/tutorials/DragNDrop.h"
#include "shell/tutorials/Finger.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/Swipe.h"
#include "shell/tutorials/Twist.h"
#include "shell/tutorials/Wipe.h"
#include "shell/tutorials/Zoom.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace QEV_Tutorials;
using Engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// Derives place, gesture and loop type from the index alone, so each run builds the same screen.
// Index 23 stands at (3, 2), is a Wipe (23 % 8 = 7) and restarts (23 % 3 = 2). Gesture and loop
// type together repeat every 24 indices.
std::shared_ptr<ITutorialPrimitive> MakeStep(int index)
{
    // Ten fingers to a row; the division is done on integers before the cast, so index 47 gives
    // (7, 4) and not (7, 4.7).
    const Vector3 at { float(index % 10), float(index / 10), 0.0f };
    const Vector3 right { 2.0f, 0.0f, 0.0f };
    const Vector3 up { 0.0f, 2.0f, 0.0f };
    std::shared_ptr<ITutorialPrimitive> step;
    switch (index % 8) {
    case 0: step = std::make_shared<Swipe>(at, Directions::Up, 15.0f); break;
    case 1: step = std::make_shared<Swipe>(at, at + up); break;
    case 2: step = std::make_shared<Drag>(std::vector<Vector3> { at, at + right, at + right + up }, 1.5f, Tween::PathType::CatmullRom, Tween::PathMode::Ignore); break;
    case 3: step = std::make_shared<DragNDrop>(at, at + right, 1.0f); break;
    case 4: step = std::make_shared<Zoom>(at, ZoomType::In); break;
    case 5: step = std::make_shared<Twist>(at, RotationType::CounterClockWise); break;
    case 6: step = std::make_shared<Circle>(at, RotationType::ClockWise); break;
    default: step = std::make_shared<Wipe>(at); break;
    }
    // A loop count of -1 repeats for ever, so no step finishes during the measurement. Every third
    // index plays back and forth, the others start over.
    step->_SetLoops(-1, index % 3 == 0 ? Tween::LoopType::Yoyo : Tween::LoopType::Restart);
    return step;
}

void TutorialFrame_Ours(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Engine::Reset();
    // Must come after the reset and before the load below, which finds the skeleton data under
    // this root.
    Engine::Resources::SetRoot(DORLOBUS_BENCH_RESOURCES);
    Skeleton::SkeletonDataPtr data = Skeleton::SkeletonDataCache::Load("FingerTutorial/Prefabs/Finger");
    if (!data) {
        state.SkipWithError("the finger's skeleton data is missing");
        return;
    }
    FingerUtils::Init(data);
    // Sized before the first step plays: with 100 fingers the arguments are 400 and 100.
    Tween::Library::SetTweensCapacity(count * 4, count);
    // Holds shared ownership of the steps through the whole timed loop.
    std::vector<std::shared_ptr<ITutorialPrimitive>> steps;
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Finger");
        auto* hand = object->AddComponent<Skeleton::SkeletonAnimation>();
        hand->SetSkeletonData(data);
        auto* finger = object->AddComponent<Finger>();
        finger->skeleton = Engine::Handle<Skeleton::SkeletonAnimation>(hand);
        // The object is already inactive when its step receives the finger and starts to play.
        object->SetActive(false);
        steps.push_back(MakeStep(i));
        steps.back()->SetFinger(finger);
        steps.back()->Play();
    }
    // 240 frames of 1/60 s are 4 s of play, so the work of starting the steps stays out of the
    // timing.
    for (int i = 0; i < 240; ++i) // every step well into its loops
        Engine::Tick(kFrame);

    for (auto _ : state)
        Engine::Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
    // The steps hold fingers that live on engine objects, so they are let go before the reset.
    steps.clear();
    Engine::Reset();
}

} // namespace

BENCHMARK(TutorialFrame_Ours)->Arg(100);
