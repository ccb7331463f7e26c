#pragma once
// The topmost graphic found under a screen point so far, and the order it was found at: sorting
// order, then the canvas enabled later, then the later place in the canvas's tree (children
// above their parents, later siblings above earlier ones). Lives for one hit test; the graphic
// pointer is not kept past it.
#include <cstdint>
#include <tuple>

namespace UI {

class Graphic;

struct RaycastHit {
    Graphic* graphic { nullptr };
    int sortingOrder { 0 };
    uint64_t canvasSequence { 0 };
    uint32_t depth { 0 };

    bool IsAbove(int order, uint64_t sequence, uint32_t atDepth) const
    {
        return !graphic || std::tie(order, sequence, atDepth) > std::tie(sortingOrder, canvasSequence, depth);
    }
};

} // namespace UI
