/*
 * Stores a rectangle as one corner plus a signed size and derives its edges on demand. The edge
 * accessors sort the two sides, so Contains and Overlaps also work with a negative width or
 * height, while position, size and PointAt use the stored values unsorted.
 */
#pragma once
// An axis-aligned rectangle: position (its minimum corner) and size. y grows upwards.
#include "platform/engine/Vector.h"

#include <algorithm>

namespace Engine {

struct Rect {
    float x { 0.0f };
    float y { 0.0f };
    float width { 0.0f };
    float height { 0.0f };

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_)
        , y(y_)
        , width(width_)
        , height(height_)
    {
    }
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x)
        , y(position.y)
        , width(size.x)
        , height(size.y)
    {
    }
    // The arguments are not sorted; an xMax below xMin is kept as a negative width.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) { return { xMin, yMin, xMax - xMin, yMax - yMin }; }

    // With x 10 and width -4 the edges are 6 and 10.
    constexpr float xMin() const { return std::min(x, x + width); }
    constexpr float yMin() const { return std::min(y, y + height); }
    constexpr float xMax() const { return std::max(x, x + width); }
    constexpr float yMax() const { return std::max(y, y + height); }
    constexpr Vector2 position() const { return { x, y }; }
    constexpr Vector2 size() const { return { width, height }; }
    constexpr Vector2 min() const { return { xMin(), yMin() }; }
    constexpr Vector2 max() const { return { xMax(), yMax() }; }
    constexpr Vector2 center() const { return { x + width * 0.5f, y + height * 0.5f }; }

    // Edges included.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
    }
    // True when the two share more than an edge.
    constexpr bool Overlaps(const Rect& other) const
    {
        // Strict comparisons make rectangles that only touch not overlap.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    // The point at normalized coordinates (0,0 the minimum corner, 1,1 the maximum).
    constexpr Vector2 PointAt(Vector2 normalized) const { return { x + width * normalized.x, y + height * normalized.y }; }

    // Compares the stored floats exactly, so the same area described from opposite corners is
    // unequal.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
