/*
 * Replaces unusable sides with zero in the constructor, so bounds() can multiply by the size
 * without checking it again.
 */
#include "platform/engine/Sprite.h"

#include <cmath>

namespace Engine {
namespace {

float Side(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

} // namespace

Sprite::Sprite(std::string name, Vector2 size, Vector2 pivot)
    : _name(std::move(name))
    , _size { Side(size.x), Side(size.y) }
    , _pivot(pivot)
{
}

std::shared_ptr<const Sprite> Sprite::Create(std::string name, Vector2 size, Vector2 pivot)
{
    return std::make_shared<const Sprite>(std::move(name), size, pivot);
}

Bounds Sprite::bounds() const
{
    // A 2 x 4 sprite with pivot (0, 0) has its centre at (1, 2).
    const Vector3 center { (0.5f - _pivot.x) * _size.x, (0.5f - _pivot.y) * _size.y, 0.0f };
    return { center, { _size.x, _size.y, 0.0f } };
}

} // namespace Engine
