#pragma once
// SortingGroup: sorts the renderers of its object and of every object below it as one piece. The
// group's sorting layer and order decide where the whole piece is drawn among other renderers and
// groups; inside the piece its renderers keep their own layers and orders. A group counts while it
// is enabled, its object active in the hierarchy and not being destroyed; the nearest such group
// on a renderer's object or above it is the one that holds the renderer.
#include "platform/engine/Component.h"

#include <string>

namespace Engine {

class SortingGroup final : public Component {
public:
    // Default "Default" (an unknown name draws on "Default", as Engine::SortingLayers says).
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    // Default 0.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The group that holds the renderer (or any other component that draws, such as a skeleton),
    // or null. Allocates nothing.
    static const SortingGroup* Enclosing(const Component& drawn);

private:
    std::string _sortingLayerName { "Default" };
    int _sortingOrder { 0 };
};

} // namespace Engine
