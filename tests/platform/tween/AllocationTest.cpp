// A warm tween pass allocates nothing.
#include "TweenFixture.h"
#include "tests/support/AllocationCounter.h"

#include <vector>

using Tween::Library;
using Tween::TweenHandle;

namespace TweenTests {

using TweenAllocation = TweenFixture;

TEST_F(TweenAllocation, AWarmPassAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    Library::Init(true, true, Tween::LogBehaviour::Default);
    Library::SetTweensCapacity(200, 10);
    std::vector<float> values(100, 0.0f);
    int completions = 0;
    auto make = [&](int i) {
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
    Frames(60, 1.0f / 60.0f); // warm: finite tweens complete and die, their objects pooled

    EXPECT_EQ(completions, 33);

    TestSupport::AllocationCounter::Start();
    Frames(120, 1.0f / 60.0f);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    EXPECT_EQ(completions, 66);
    EXPECT_EQ(Library::TotalActive(), 35); // the 34 endless tweens and the sequence
}

} // namespace TweenTests
