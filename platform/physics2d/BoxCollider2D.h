#pragma once
// BoxCollider2D: an axis-aligned box on a scene object, in world units: its size and the offset
// of its centre from the object's position. Enabled and disabled as every component. It holds its
// shape only; contacts and queries are not simulated. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace Engine {

class BoxCollider2D : public Component {
public:
    // Width and height.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    // The box's centre relative to the object's position.
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

private:
    Vector2 _size { 1.0f, 1.0f };
    Vector2 _offset {};
};

} // namespace Engine
