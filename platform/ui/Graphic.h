#pragma once
// Graphic: base of what a canvas would draw (Image, Text). It has a colour, takes part in pointer
// hit tests while raycastTarget is on (its screen rectangle is its RectTransform's), and can be
// hidden without being disabled (a toggle hides its check mark; a hidden graphic still takes
// hits, as a transparent one does). Lives with its object.
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace UI {

class Canvas;

class Graphic : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // The colour's alpha; setting it keeps red, green and blue. Clamped to 0..1 (not a number: 0).
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    bool visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    // The nearest enabled canvas at or above the object, or null.
    Canvas* canvas() const;

protected:
    Graphic() = default;

private:
    Color _color { Color::White() };
    bool _raycastTarget { true };
    bool _visible { true };
};

} // namespace UI
