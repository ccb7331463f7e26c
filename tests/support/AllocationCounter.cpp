/*
 * Replaces the global allocation operators with ones built on malloc and free that can count.
 * Start and Stop switch the counting for the calling thread, and every form of new goes through
 * one function that adds to the count only while it is on. The flag and the count are thread
 * local, so other threads neither disturb a measurement nor need a lock.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool tCounting = false;
thread_local size_t tAllocations = 0;
} // namespace

#if !defined(__SANITIZE_ADDRESS__)
namespace {
void* CountedAllocate(std::size_t size)
{
    if (tCounting)
        ++tAllocations;
    // malloc(0) may return null, but operator new must give a non-null pointer even for size 0.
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

namespace TestSupport {

// Probes with one real allocation: 1 means the replacement is in use. It restarts the count and
// leaves counting off, so call it before Start, not between Start and Stop.
bool AllocationCounter::Available()
{
    Start();
    void* probe = ::operator new(16); // an explicit call: the compiler may not drop it
    size_t counted = Stop();
    ::operator delete(probe);
    return counted == 1;
}

void AllocationCounter::Start()
{
    tAllocations = 0;
    tCounting = true;
}

size_t AllocationCounter::Stop()
{
    tCounting = false;
    return tAllocations;
}

} // namespace TestSupport
