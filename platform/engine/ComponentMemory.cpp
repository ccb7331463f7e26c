/*
 * Hands out memory for components from large blocks, with one size class per 16 bytes of size.
 * Allocate first reuses a freed place of the class, then cuts from the class's newest block, and
 * takes a new block when the rest is too small. Free puts the place at the head of its class's
 * list. Both work out the class from the size alone, so a place must be freed with the size it was
 * allocated with.
 */
#include "platform/engine/ComponentMemory.h"

#include "platform/engine/Check.h"

#include <array>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DORLOBUS_COMPONENT_MEMORY_FROM_HEAP 1
#else
#define DORLOBUS_COMPONENT_MEMORY_FROM_HEAP 0
#endif

namespace Engine {

namespace {

constexpr size_t kGranule = 16; // every place starts 16-byte aligned, as the global heap's do
constexpr size_t kClassCount = 32; // sizes up to 512 bytes
constexpr size_t kBlockBytes = 256 * 1024;
// A block serves one class only, so 64-byte places cut from its aligned start all stay on line
// boundaries.
constexpr size_t kBlockAlignment = 64; // a cache line: a 64-byte component takes exactly one

// The link is stored inside the freed place itself, so the free list needs no memory of its own;
// the smallest place, 16 bytes, has room for it.
struct FreePlace {
    FreePlace* next;
};

struct SizeClass {
    FreePlace* free { nullptr };
    std::byte* next { nullptr }; // the unused rest of the newest block
    std::byte* end { nullptr };
};

struct MemoryState {
    std::array<SizeClass, kClassCount> classes {};
    std::vector<std::byte*> blocks;
    size_t live { 0 };
};

// Never destroyed: components that die during static destruction still give their place back.
MemoryState& State()
{
    static auto* state = new MemoryState;
    return *state;
}

// Rounds up to whole granules and counts from zero: 1 to 16 bytes give class 0, 17 gives 1 and 512
// gives 31. Size 0 would wrap around, so FromHeap tests for it first.
size_t ClassOf(size_t size)
{
    return (size + kGranule - 1) / kGranule - 1;
}

bool FromHeap(size_t size)
{
    return DORLOBUS_COMPONENT_MEMORY_FROM_HEAP || size == 0 || ClassOf(size) >= kClassCount;
}

} // namespace

void* ComponentMemory::Allocate(size_t size)
{
    if (FromHeap(size))
        return ::operator new(size);
    MemoryState& state = State();
    SizeClass& sizeClass = state.classes[ClassOf(size)];
    ++state.live;
    if (FreePlace* place = sizeClass.free) {
        sizeClass.free = place->next;
        return place;
    }
    size_t placeBytes = (ClassOf(size) + 1) * kGranule;
    // Before the first block both pointers are null, so the difference is 0 and a block is taken.
    // A rest that is too small is left unused: 48-byte places fill 262128 of 262144 bytes and
    // leave 16.
    if (static_cast<size_t>(sizeClass.end - sizeClass.next) < placeBytes) {
        auto* block = static_cast<std::byte*>(::operator new(kBlockBytes, std::align_val_t { kBlockAlignment }));
        state.blocks.push_back(block);
        sizeClass.next = block;
        sizeClass.end = block + kBlockBytes;
    }
    void* place = sizeClass.next;
    sizeClass.next += placeBytes;
    return place;
}

void ComponentMemory::Free(void* memory, size_t size)
{
    if (!memory)
        return;
    if (FromHeap(size)) {
        ::operator delete(memory, size);
        return;
    }
    MemoryState& state = State();
    ENGINE_CHECK(state.live > 0, "a component place is freed that was never handed out");
    --state.live;
    SizeClass& sizeClass = state.classes[ClassOf(size)];
    // The old head is read into the new link before the head is replaced, so the place freed last
    // is handed out first.
    sizeClass.free = ::new (memory) FreePlace { sizeClass.free };
}

size_t ComponentMemory::LiveCount()
{
    return State().live;
}

} // namespace Engine
