/*
 * Works out a sprite's world box by carrying its local corners through the transform and keeping
 * the smallest and largest coordinates.
 */
#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/Transform.h"

#include <algorithm>

namespace Engine {

Bounds SpriteRenderer::bounds() const
{
    const Transform* transform = GetTransform();
    // Without a sprite the result is an empty box that still sits at the object.
    if (!_sprite)
        return { transform->position(), {} };
    const Bounds local = _sprite->bounds();
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    // The box of the four corners after the transform: rotation widens it as it should.
    Vector3 worldLow {};
    Vector3 worldHigh {};
    bool first = true;
    for (float x : { low.x, high.x }) {
        for (float y : { low.y, high.y }) {
            const Vector3 corner = transform->TransformPoint({ x, y, 0.0f });
            // The first corner seeds both limits. Starting from zero would pull the world origin
            // into the box: corners from x 5 to 7 would give 0 to 7.
            if (first) {
                worldLow = worldHigh = corner;
                first = false;
                continue;
            }
            worldLow = { std::min(worldLow.x, corner.x), std::min(worldLow.y, corner.y), std::min(worldLow.z, corner.z) };
            worldHigh = { std::max(worldHigh.x, corner.x), std::max(worldHigh.y, corner.y), std::max(worldHigh.z, corner.z) };
        }
    }
    return Bounds::FromMinMax(worldLow, worldHigh);
}

} // namespace Engine
