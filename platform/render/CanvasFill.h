#pragma once
// The part of its rectangle that a filled image shows, in the rectangle's normalized space (0, 0
// the lower left corner, 1, 1 the upper right). A straight fill (Horizontal, Vertical) shows a
// band cut from its origin edge (0 = left or bottom, 1 = right or top); a radial fill shows a pie
// around its origin, starting at the origin side and turning clockwise or not:
// - Radial90 around a corner (0 lower left, 1 upper left, 2 upper right, 3 lower right);
// - Radial180 around the middle of an edge (0 bottom, 1 left, 2 top, 3 right);
// - Radial360 around the centre, starting towards an edge (0 bottom, 1 right, 2 top, 3 left).
// A straight fill takes any other origin as 0; a radial one counts origins modulo 4. No allocation.
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Image.h"

#include <array>
#include <cstddef>
#include <span>

namespace Render {

struct FillShape {
    enum class Kind { Nothing, Band, Pie };

    Kind kind { Kind::Nothing };
    // Kind::Band: the shown part.
    Engine::Rect band {};
    // Kind::Pie: a fan from the centre through the rim points in order.
    Engine::Vector2 centre {};
    std::array<Engine::Vector2, 8> rimPoints {};
    size_t rimCount { 0 };

    std::span<const Engine::Vector2> rim() const { return { rimPoints.data(), rimCount }; }
};

// The shape for a fill amount in 0..1 (Nothing at 0 or below; the whole rectangle as a band at 1).
FillShape ShapeOfFill(UI::Image::FillMethod method, int origin, bool clockwise, float amount);

} // namespace Render
