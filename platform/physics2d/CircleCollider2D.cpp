/*
 * Works out a circle's place and size in the world from its transform at each call, and tests
 * points against them.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector2 CircleCollider2D::WorldCentre() const { return GetTransform()->TransformPoint(Vector3(offset())).XY(); }

float CircleCollider2D::WorldRadius() const
{
    // A radius of 0.5 under a scale of (-2, 3) gives 0.5 * 3 = 1.5.
    const Vector3 scale = GetTransform()->lossyScale();
    return std::fabs(_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Bounds CircleCollider2D::bounds() const
{
    const Vector2 centre = WorldCentre();
    const float r = WorldRadius();
    return { { centre.x, centre.y, GetTransform()->position().z }, { 2.0f * r, 2.0f * r, 0.0f } };
}

bool CircleCollider2D::ContainsPoint(Vector2 worldPoint) const
{
    const float r = WorldRadius();
    // Written this way round, the test also turns away a NaN radius.
    if (!(r > 0.0f))
        return false;
    return (worldPoint - WorldCentre()).SqrMagnitude() <= r * r * (1.0f + 1e-5f);
}

} // namespace Engine
