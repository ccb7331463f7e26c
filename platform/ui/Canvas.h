#pragma once
// Canvas: the root of a UI tree. A root canvas in a screen-space mode lays its rectangle over the
// whole screen: size Screen::Width x Height divided by the scale factor of its CanvasScaler (1
// without one), scaled back up by that factor and placed so that its world space is the screen's
// pixels (origin lower left). A world-space canvas and a canvas nested in another keep the
// rectangle they are given. Draw order: root canvases by sortingOrder, then the one enabled later
// above; a nested canvas with overrideSorting uses its own sortingOrder for its part of the tree.
//
// Layout runs in the late-frame hook of each enabled root canvas, and on demand through
// UpdateLayout / ForceUpdateCanvases (the event system calls it before hit tests): the canvas
// rectangle first, then every enabled layout group below, parents before children. Allocates
// nothing. The list of enabled canvases holds handles. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RenderMode.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace UI {

class Canvas : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay);

    // ---- Settings ---------------------------------------------------------------------------
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // ---- State ------------------------------------------------------------------------------
    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The top-most enabled canvas of this tree (this one for a root).
    Canvas* rootCanvas() const;
    // The scaler's factor, or 1 without a scaler (never 0 or less).
    float scaleFactor() const;
    // Raised each time the canvas is enabled; later means drawn above at equal sorting order.
    uint64_t enableSequence() const { return _enableSequence; }

    // ---- Layout -----------------------------------------------------------------------------
    // The screen rectangle (root screen-space canvases) and the layout groups of the tree.
    void UpdateLayout();
    // UpdateLayout of every enabled root canvas.
    static void ForceUpdateCanvases();
    // Every enabled layout group below the transform (itself included), parents first.
    static void LayoutTree(Engine::Transform& root);

    // Enabled canvases in the order they were enabled; entries may read null.
    static const std::vector<Engine::Handle<Canvas>>& EnabledCanvases() { return _enabledCanvases; }

    // ---- Hooks ------------------------------------------------------------------------------
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void FitToScreen();

    RenderMode _renderMode { RenderMode::ScreenSpaceOverlay };
    int _sortingOrder { 0 };
    bool _overrideSorting { false };
    uint64_t _enableSequence { 0 };

    static inline std::vector<Engine::Handle<Canvas>> _enabledCanvases {};
    static inline uint64_t _lastEnableSequence { 0 };
};

} // namespace UI
