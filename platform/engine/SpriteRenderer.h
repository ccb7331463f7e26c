#pragma once
// SpriteRenderer: draws one sprite at its object, tinted by a colour, optionally flipped. Its
// bounds are the sprite's box carried through the object's transform (position, rotation, scale);
// flips change the picture, not the box. Without a sprite it draws nothing.
#include "platform/engine/Color.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    const SpriteRef& sprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    Bounds bounds() const override;

private:
    SpriteRef _sprite;
    Color _color { Color::White() };
    bool _flipX { false };
    bool _flipY { false };
};

} // namespace Engine
