#pragma once
// Where a text or a layout group's children sit in their rectangle: the nine positions.
namespace UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 from the left edge.
constexpr float HorizontalFactor(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
// 0, 0.5 or 1 from the top edge.
constexpr float VerticalFactor(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }

} // namespace UI
