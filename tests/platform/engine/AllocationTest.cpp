// A steady-state frame allocates no heap memory.
//
// The global operator new is replaced for this whole test executable; it counts only while
// gCounting is set, so every other test is unaffected. Left out under AddressSanitizer, which
// checks new and delete itself (the test then skips).
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting { false };
std::atomic<size_t> gAllocations { 0 };
} // namespace

#if !defined(__SANITIZE_ADDRESS__)
namespace {
void* CountedAllocate(std::size_t size)
{
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
} // namespace

// The compiler sees malloc behind operator new and free behind delete, which is the point here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (void* memory = CountedAllocate(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* memory = CountedAllocate(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#endif

namespace {

class Spinner final : public Engine::Component {
public:
    void OnStart() override { ++starts; }
    void OnFrame() override { angle += Engine::Time::deltaTime(); }
    void OnLateFrame() override { ++lateFrames; }
    void OnPhysicsStep() override { ++steps; }
    int starts { 0 };
    int lateFrames { 0 };
    int steps { 0 };
    float angle { 0.0f };
};

class QuietAnimator final : public Engine::IFrameAnimator {
public:
    void Advance() override { ++advances; }
    int advances { 0 };
};

class AllocationTest : public EngineTest {
protected:
    static bool CounterInUse()
    {
        gAllocations = 0;
        gCounting = true;
        void* probe = ::operator new(16); // an explicit call: the compiler may not drop it
        gCounting = false;
        ::operator delete(probe);
        return gAllocations == 1;
    }
};

TEST_F(AllocationTest, ASteadyFrameWithAThousandComponentsAllocatesNothing)
{
    if (!CounterInUse())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";

    QuietAnimator animator;
    Engine::RegisterAnimator(&animator);
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 100; ++i) {
        Engine::SceneObject* root = Engine::SceneObject::Create("Root");
        spinners.push_back(root->AddComponent<Spinner>());
        for (int j = 0; j < 9; ++j)
            spinners.push_back(Engine::SceneObject::CreateChild("Child", root->GetTransform())->AddComponent<Spinner>());
    }
    ASSERT_EQ(spinners.size(), 1000u);
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    for (int i = 0; i < 5; ++i) // warm up: starts, list capacities
        Tick();

    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 120; ++i)
        Tick();
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0u);

    EXPECT_EQ(spinners.front()->starts, 1);
    EXPECT_EQ(spinners.back()->lateFrames, 125);
    EXPECT_GT(spinners.back()->steps, 100);
    EXPECT_EQ(animator.advances, 125);
    Engine::UnregisterAnimator(&animator);
}

} // namespace
