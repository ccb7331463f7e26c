#pragma once
// CircleCollider2D: a circle on a scene object: its radius and the offset of its centre from the
// object's position, in the object's local units. In the world its centre follows the transform
// and its radius grows with the larger of the object's world x and y scales (a circle stays a
// circle). The sign of the radius is ignored; a radius of zero contains no point. Main thread
// only.
#include "platform/physics2d/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    // Default 0.5.
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Vector2 WorldCentre() const;
    float WorldRadius() const;

    Bounds bounds() const override;
    bool ContainsPoint(Vector2 worldPoint) const override;

private:
    float _radius { 0.5f };
};

} // namespace Engine
