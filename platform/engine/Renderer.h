#pragma once
// Renderer: base of the components that put something on the screen (sprites; skeletons and
// particles draw through their own kinds). It carries the sorting layer and order that decide
// what is drawn above what, and answers its box in world units. Shown while the component is
// enabled and its object active in the hierarchy.
#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"

#include <string>

namespace Engine {

class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool isVisible() const { return IsActiveAndEnabled(); }

    // The world-space box of what it draws (an empty box at its position when it draws nothing).
    virtual Bounds bounds() const = 0;

private:
    std::string _sortingLayerName { "Default" };
    int _sortingOrder { 0 };
};

} // namespace Engine
