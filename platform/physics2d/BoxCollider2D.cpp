#include "platform/physics2d/BoxCollider2D.h"

#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

    float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

} // namespace

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const
{
    const Vector2 half { std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f };
    const Vector2 centre = offset();
    const Transform* transform = GetTransform();
    auto world = [transform](Vector2 local) { return transform->TransformPoint(Vector3(local)).XY(); };
    return {
        world({ centre.x - half.x, centre.y - half.y }),
        world({ centre.x + half.x, centre.y - half.y }),
        world({ centre.x + half.x, centre.y + half.y }),
        world({ centre.x - half.x, centre.y + half.y }),
    };
}

Bounds BoxCollider2D::bounds() const
{
    const std::array<Vector2, 4> corners = WorldCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = { std::min(low.x, corner.x), std::min(low.y, corner.y) };
        high = { std::max(high.x, corner.x), std::max(high.y, corner.y) };
    }
    const float z = GetTransform()->position().z;
    return Bounds::FromMinMax({ low.x, low.y, z }, { high.x, high.y, z });
}

bool BoxCollider2D::ContainsPoint(Vector2 worldPoint) const
{
    // The box in the world is the parallelogram origin + s * u + t * v with s, t in [0, 1].
    const std::array<Vector2, 4> corners = WorldCorners();
    const Vector2 origin = corners[0];
    const Vector2 u = corners[1] - origin;
    const Vector2 v = corners[3] - origin;
    const float area = Cross(u, v);
    if (!(std::fabs(area) > 1e-12f))
        return false; // no area (zero size or scale), or not a number
    const Vector2 p = worldPoint - origin;
    const float s = Cross(p, v) / area;
    const float t = Cross(u, p) / area;
    // A little slack, so that a point on an edge counts after the rounding of the transform.
    constexpr float slack = 1e-5f;
    return s >= -slack && s <= 1.0f + slack && t >= -slack && t <= 1.0f + slack;
}

} // namespace Engine
