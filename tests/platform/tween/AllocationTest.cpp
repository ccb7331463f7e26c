// Counts heap allocations made by this test executable while a flag is up, to show that a warm
// tween pass allocates nothing.
#include "TweenFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<bool> g_counting { false };
std::atomic<long> g_allocations { 0 };

void* Allocate(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

using Tween::Library;
using Tween::TweenHandle;

namespace TweenTests {

using TweenAllocation = TweenFixture;

TEST_F(TweenAllocation, AWarmPassAllocatesNothing)
{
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

    g_allocations = 0;
    g_counting = true;
    Frames(120, 1.0f / 60.0f);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(completions, 66);
    EXPECT_EQ(Library::TotalActive(), 35); // the 34 endless tweens and the sequence
}

} // namespace TweenTests
