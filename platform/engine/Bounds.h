#pragma once
// An axis-aligned box: centre and size in world units. Plain value.
#include "platform/engine/Vector.h"

#include <algorithm>

namespace Engine {

struct Bounds {
    Vector3 center {};
    Vector3 size {};

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    // The point lies inside or on the box (x and y only: the 2D world ignores depth).
    bool Contains2D(Vector2 point) const
    {
        const Vector3 low = min();
        const Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
    // The smallest box holding both corners' boxes.
    static Bounds FromMinMax(Vector3 low, Vector3 high) { return { (low + high) * 0.5f, high - low }; }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Engine
