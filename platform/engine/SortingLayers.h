#pragma once
// SortingLayers: the renderers' sorting layers in drawing order, lowest first. "Default" is
// always one of them (first unless the list places it elsewhere); a renderer whose layer name is
// not listed draws on "Default". What is drawn above what compares the layers' ranks first, then
// the renderers' sorting orders. The game sets its list at start-up; Engine::Reset goes back to
// "Default" alone. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    SortingLayers() = delete;

    // Names in drawing order; duplicates after the first are dropped, "Default" is added in front
    // when missing.
    static void Set(std::vector<std::string> namesInDrawingOrder);
    static const std::vector<std::string>& Names();
    // The layer's place in the drawing order (0 is drawn first); an unknown name ranks as
    // "Default".
    static int Rank(std::string_view name);
};

} // namespace Engine
