#pragma once
// Padding on the four sides of a rectangle, in canvas units.
namespace UI {

struct RectOffset {
    float left { 0.0f };
    float right { 0.0f };
    float top { 0.0f };
    float bottom { 0.0f };

    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace UI
