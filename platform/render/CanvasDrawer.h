#pragma once
// CanvasDrawer: the UI canvases, above the world. Each frame it takes the enabled canvases that
// are drawn on their own: the root canvases and the nested ones with overrideSorting (whose part
// of the tree their parent canvas leaves out). World-space canvases come first (placed through
// the camera; none without one), then screen-space-camera, then screen-space-overlay ones; within
// each by sortingOrder, and at equal order the one enabled later above. So the service canvas
// (sorting order 32766, carrying the screen fade) comes last.
//
// A canvas is drawn depth first in sibling order, skipping inactive and dying objects, each
// object's components in order:
// - an Image as its rectangle in its colour; a Filled one only the part its fill shows;
// - a Text in its colour at its font size times its scale on the screen, aligned and wrapped in
//   its rectangle; with resizeTextForBestFit the size shrinks until the block fits the rectangle;
// - a graphic that is disabled or hidden (visible() false) is not drawn.
// Canvas-group alphas multiply the colours below them (up to a group that ignores its parents);
// a Mask clips what lies below its object to its rectangle and hides its object's own graphics
// unless showMaskGraphic. A button's or toggle's target graphic is tinted by its state: darker
// while pressed, grey and half transparent while not interactable (a disabled widget included).
// Reads the UI's state only. Once warm, a frame allocates nothing.
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/render/Painter.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}
namespace UI {
class Canvas;
class Graphic;
class Image;
class Text;
}

namespace Render {

class CanvasDrawer {
public:
    // Multiplied into the colour of a selectable's target graphic.
    static constexpr Engine::Color PressedTint { 0.7f, 0.7f, 0.7f, 1.0f };
    static constexpr Engine::Color DisabledTint { 0.6f, 0.6f, 0.6f, 0.5f };

    // The camera places world-space canvases; null when there is no main camera.
    void Draw(Painter& painter, const Engine::Camera* camera);

private:
    struct Layer {
        const UI::Canvas* canvas { nullptr };
        int modeRank { 0 }; // world space 0, screen-space camera 1, overlay 2
        int sortingOrder { 0 };
        uint64_t enableSequence { 0 };
    };
    struct StateTint {
        const UI::Graphic* graphic { nullptr };
        Engine::Color tint {};
    };

    void CollectLayers(const Engine::Camera* camera);
    void CollectTints(const Engine::Transform& at, bool isLayerRoot);
    void DrawObject(Painter& painter, const Engine::Transform& at, float parentAlpha, bool isLayerRoot);
    void DrawImage(Painter& painter, const UI::Image& image, const Engine::RectTransform& rect, Engine::Color color);
    void DrawText(Painter& painter, const UI::Text& text, const Engine::RectTransform& rect, Engine::Color color);
    Engine::Color ColorOf(const UI::Graphic& graphic, float alpha) const;

    // A point of the rectangle's local space on the screen, and the screen box of the rectangle.
    Engine::Vector2 ToScreen(const Engine::Transform& transform, Engine::Vector2 local) const;
    Engine::Rect ScreenBoxOf(const Engine::RectTransform& rect) const;

    std::vector<Layer> _layers;
    std::vector<StateTint> _tints; // of the layer being drawn
    const Engine::Camera* _camera { nullptr }; // while a world-space layer is drawn, else null
};

} // namespace Render
