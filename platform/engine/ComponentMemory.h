#pragma once
// ComponentMemory: where components (transforms included) live. Component's class-level
// operator new and delete come here, so that components of one size sit side by side in large
// blocks instead of between their objects, names and lists: a frame walks them as one stream of
// memory. Freed places are reused by the next component of that size; blocks are kept for the
// life of the process. Sizes above the largest class, over-aligned types and sanitizer builds
// (which must see every allocation to find use after free) go to the global heap.
// Main thread only, like every engine object.
#include <cstddef>

namespace Engine {

class ComponentMemory {
public:
    static void* Allocate(size_t size);
    static void Free(void* memory, size_t size);

    // Places handed out and not yet freed (tests).
    static size_t LiveCount();
};

} // namespace Engine
