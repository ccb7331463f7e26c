#pragma once
// SkeletonPlayback: the skeletons' place in the frame loop. Every SkeletonAnimation registers
// itself while it exists; one frame animator (phase 7) advances them in the order they were made.
// A skeleton made during that walk is advanced from the next frame, one destroyed is not advanced
// any more. The animator registers with the engine when the first skeleton is made, and again
// after Engine::Reset. The library has one reset handler (it also forgets the data read). A steady
// frame allocates nothing. Main thread only.
#include <cstddef>

namespace Skeleton {

class SkeletonAnimation;

class SkeletonPlayback {
public:
    SkeletonPlayback() = delete;

    static void Add(SkeletonAnimation* skeleton);
    static void Remove(SkeletonAnimation* skeleton);
    // Advances every skeleton by this frame's time.
    static void Advance();
    static size_t SkeletonCount();

    // Registers the library's reset handler (once per process).
    static void RegisterReset();
};

} // namespace Skeleton
