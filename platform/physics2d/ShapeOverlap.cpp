/*
 * Decides whether two collider shapes overlap in world space, by geometry alone: enabled state,
 * layers and trigger flags play no part here. ShapesOverlap finds the kind of each shape and
 * passes the pair to the matching box or circle test. Shapes without area overlap nothing, and
 * touching edges count through a small slack.
 */
#include "platform/physics2d/ShapeOverlap.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

    using Corners = std::array<Vector2, 4>;

    // A little slack, so that shapes that meet on an edge count after the rounding of transforms.
    constexpr float kSlack = 1e-5f;

    float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

    // The cross product of two sides from one corner is the signed area: sides (2, 0) and (0, 3)
    // give 6. A NaN fails the comparison and counts as no area.
    bool HasArea(const Corners& c)
    {
        return std::fabs(Cross(c[1] - c[0], c[3] - c[0])) > 1e-12f;
    }

    // Separating axes: the edge normals of both parallelograms.
    bool Separated(const Corners& a, const Corners& b, Vector2 axis)
    {
        float minA = Dot(a[0], axis), maxA = minA, minB = Dot(b[0], axis), maxB = minB;
        for (int i = 1; i < 4; ++i) {
            minA = std::min(minA, Dot(a[i], axis));
            maxA = std::max(maxA, Dot(a[i], axis));
            minB = std::min(minB, Dot(b[i], axis));
            maxB = std::max(maxB, Dot(b[i], axis));
        }
        // The axis is not normalised, so projections grow with its length and the slack has to
        // grow too: for an edge of length 4, 4e-5 here is a gap of 1e-5 in the world.
        float reach = kSlack * std::max(1.0f, std::sqrt(Dot(axis, axis)));
        return maxA + reach < minB || maxB + reach < minA;
    }

    bool BoxBox(const BoxCollider2D& a, const BoxCollider2D& b)
    {
        const Corners ca = a.WorldCorners();
        const Corners cb = b.WorldCorners();
        if (!HasArea(ca) || !HasArea(cb))
            return false;
        for (const Corners* shape : { &ca, &cb }) {
            // Opposite sides are parallel, so two neighbouring edges give both normals of a box.
            for (int i = 0; i < 2; ++i) {
                Vector2 edge = (*shape)[i + 1] - (*shape)[i];
                if (Separated(ca, cb, { -edge.y, edge.x }))
                    return false;
            }
        }
        return true;
    }

    float SqrDistanceToSegment(Vector2 p, Vector2 from, Vector2 to)
    {
        Vector2 d = to - from;
        float length2 = Dot(d, d);
        // Clamping keeps the nearest point on the segment: from (0, 0) to (4, 0), the point (6, 3)
        // gives 1.5, held at 1, so the squared distance is 4 + 9 = 13. A segment of no length uses
        // its start.
        float t = length2 > 0.0f ? std::clamp(Dot(p - from, d) / length2, 0.0f, 1.0f) : 0.0f;
        Vector2 nearest { from.x + d.x * t, from.y + d.y * t };
        return (p - nearest).SqrMagnitude();
    }

    bool BoxCircle(const BoxCollider2D& box, const CircleCollider2D& circle)
    {
        const Corners corners = box.WorldCorners();
        const float r = circle.WorldRadius();
        if (!HasArea(corners) || !(r > 0.0f))
            return false;
        const Vector2 centre = circle.WorldCentre();
        // Needed because a small circle deep inside a large box reaches none of its sides.
        if (box.ContainsPoint(centre))
            return true;
        const float reach = r * (1.0f + kSlack) + kSlack;
        for (int i = 0; i < 4; ++i) {
            if (SqrDistanceToSegment(centre, corners[i], corners[(i + 1) % 4]) <= reach * reach)
                return true;
        }
        return false;
    }

    bool CircleCircle(const CircleCollider2D& a, const CircleCollider2D& b)
    {
        const float ra = a.WorldRadius();
        const float rb = b.WorldRadius();
        if (!(ra > 0.0f) || !(rb > 0.0f))
            return false;
        // Squares are compared to avoid a root: radii 1 and 2 with centres 3 apart give 9 against
        // slightly more than 9, an overlap.
        const float reach = (ra + rb) * (1.0f + kSlack);
        return (a.WorldCentre() - b.WorldCentre()).SqrMagnitude() <= reach * reach;
    }

} // namespace

bool ShapesOverlap(const Collider2D& a, const Collider2D& b)
{
    const auto* boxA = dynamic_cast<const BoxCollider2D*>(&a);
    const auto* boxB = dynamic_cast<const BoxCollider2D*>(&b);
    const auto* circleA = boxA ? nullptr : dynamic_cast<const CircleCollider2D*>(&a);
    const auto* circleB = boxB ? nullptr : dynamic_cast<const CircleCollider2D*>(&b);
    if (boxA && boxB)
        return BoxBox(*boxA, *boxB);
    if (boxA && circleB)
        return BoxCircle(*boxA, *circleB);
    // Overlap is symmetric, so the pair is swapped to fit BoxCircle's parameter order.
    if (circleA && boxB)
        return BoxCircle(*boxB, *circleA);
    if (circleA && circleB)
        return CircleCircle(*circleA, *circleB);
    return false; // a shape kind this does not know
}

} // namespace Engine
