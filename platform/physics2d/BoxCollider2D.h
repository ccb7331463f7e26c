#pragma once
// BoxCollider2D: a box on a scene object: its size and the offset of its centre from the
// object's position, both in the object's local units. In the world it is the box carried through
// the object's transform: rotated about z and scaled with the object and its parents (a
// rectangle, or a parallelogram under a rotated parent with uneven scale). The sign of the size is
// ignored; a box of zero width or height contains no point. Main thread only.
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"

#include <array>

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    // Width and height (default 1 x 1).
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    // offset() and SetOffset(Vector2) come from Collider2D (default zero).

    Bounds bounds() const override;
    bool ContainsPoint(Vector2 worldPoint) const override;

    // The box's corners in world space, counter-clockwise from the lower left of its local frame.
    std::array<Vector2, 4> WorldCorners() const;

private:
    Vector2 _size { 1.0f, 1.0f };
};

} // namespace Engine
