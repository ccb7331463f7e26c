#pragma once
// A sprite: a named picture with its size in world units and its pivot (0..1 of the size, from
// the bottom-left corner; (0.5, 0.5) is the centre). Scene builders make sprites in code; a
// renderer may find image data under the built-in resources by the sprite's name. Immutable and
// shared between renderers.
#include "platform/engine/Bounds.h"
#include "platform/engine/Vector.h"

#include <memory>
#include <string>

namespace Engine {

class Sprite {
public:
    // A size with a negative or non-finite side is taken as zero on that side.
    static std::shared_ptr<const Sprite> Create(std::string name, Vector2 size, Vector2 pivot = { 0.5f, 0.5f });

    const std::string& name() const { return _name; }
    Vector2 size() const { return _size; }
    Vector2 pivot() const { return _pivot; }
    // The box the picture covers in the sprite's own space: the pivot is the origin.
    Bounds bounds() const;

    Sprite(std::string name, Vector2 size, Vector2 pivot);

private:
    std::string _name;
    Vector2 _size;
    Vector2 _pivot;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace Engine
