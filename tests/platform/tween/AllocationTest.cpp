// A warm tween pass allocates nothing.
#include "TransformFixture.h"
#include "TweenFixture.h"
#include "platform/tween/MoveTweens.h"
#include "tests/support/AllocationCounter.h"

#include <vector>

using Tween::Library;
using Tween::TweenHandle;

namespace TweenTests {

using TweenAllocation = TweenFixture;

// Mixes tweens that run throughout with tweens that end inside the measured frames, so that both
// advancing and finishing are covered by the zero count.
TEST_F(TweenAllocation, AWarmPassAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    Library::Init(true, true, Tween::LogBehaviour::Default);
    // Room for the 100 value tweens, the delayed call and the sequence is reserved up front, so
    // the tables need not grow.
    Library::SetTweensCapacity(200, 10);
    std::vector<float> values(100, 0.0f);
    int completions = 0;
    auto make = [&](int i) {
        // The tweens keep this pointer, so the vector must not be resized while they run.
        float* value = &values[size_t(i)];
        // Endless, ending during the measured frames, or ending while warming up.
        const float duration = i % 3 == 0 ? 0.05f + 0.01f * float(i % 7) : i % 3 == 1 ? 0.9f : 0.1f;
        Library::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration)
            .SetLoops(i % 3 == 0 ? -1 : 2, Tween::LoopType::Yoyo)
            .OnComplete([&completions] { ++completions; });
    };
    for (int i = 0; i < 100; ++i)
        make(i);
    auto sequence = Library::Sequence()
                        .Append(Library::DelayedCall(0.1f, [] {}))
                        .AppendInterval(0.1f)
                        .AppendCallback([] {});
    sequence.SetLoops(-1);
    // One second passes here. The 33 tweens of two 0.1 s loops end after 0.2 s, while the 33 of
    // two 0.9 s loops need 1.8 s and so end in the two measured seconds, bringing the completions
    // from 33 to 66.
    Frames(60, 1.0f / 60.0f); // warm: finite tweens complete and die, their objects pooled

    EXPECT_EQ(completions, 33);

    TestSupport::AllocationCounter::Start();
    Frames(120, 1.0f / 60.0f);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    EXPECT_EQ(completions, 66);
    // The delayed call inside the sequence is not counted on its own.
    EXPECT_EQ(Library::TotalActive(), 35); // the 34 endless tweens and the sequence
}

using TransformTweenAllocation = TransformFixture;

TEST_F(TransformTweenAllocation, RunningPathsAndMovesAllocateNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    using Engine::Vector3;
    using Tween::MoveTweens;
    using Tween::PathMode;
    using Tween::PathType;
    // The twelve rounds below make four tweens each, 48 in all, which fits in 50.
    Library::SetTweensCapacity(50, 0);
    const std::vector<Vector3> waypoints { { 0, 0 }, { 2, 1 }, { 3, 3 }, { 1, 4 }, { 0, 2 } };
    const PathType types[] = { PathType::Linear, PathType::CatmullRom, PathType::CubicBezier };
    const PathMode modes[] = { PathMode::Ignore, PathMode::Full3D, PathMode::TopDown2D, PathMode::Sidescroller2D };
    int reached = 0;
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < 12; ++i) {
        Engine::Transform& transform = *Engine::SceneObject::Create("Mover")->GetTransform();
        // As 3 and 4 share no factor, twelve rounds pair every path type with every mode once.
        MoveTweens::Path(transform, waypoints, 0.3f + 0.1f * float(i % 4), types[i % 3], modes[i % 4])
            .SetLoops(-1, i % 2 ? Tween::LoopType::Yoyo : Tween::LoopType::Restart)
            .SetSpeedBased(i % 5 == 0)
            .OnWaypointChange([&reached](int) { ++reached; });
        MoveTweens::Move(transform, { 5, 5 }, 0.4f).SetLoops(-1, Tween::LoopType::Incremental);
        MoveTweens::LocalMoveY(*_transform, 3.0f, 0.7f, Tween::Snapping::WholeUnits).SetLoops(-1, Tween::LoopType::Yoyo);
        MoveTweens::LocalRotate(transform, { 0, 0, 180 }, 0.5f).SetLoops(-1);
    }
    Frames(30, 1.0f / 60.0f); // warm: every tween has started
    // Kept so that the last check can show that the paths still passed waypoints while being
    // measured; a zero count from idle tweens would prove nothing.
    const int reachedWhileWarming = reached;

    TestSupport::AllocationCounter::Start();
    Frames(120, 1.0f / 60.0f);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    EXPECT_GT(reached, reachedWhileWarming);
    // All the tweens loop without end, so the 48 are still there.
    EXPECT_EQ(Library::TotalActive(), 48);
}

} // namespace TweenTests
