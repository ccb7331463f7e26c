#pragma once
// A colour as four floats (red, green, blue, alpha), 0 to 1 each. Plain value. Equality is exact;
// compare computed colours through ToColor32 or Approximately.
#include "platform/engine/Color32.h"

#include <cmath>

namespace Engine {

struct Color {
    float r { 0.0f };
    float g { 0.0f };
    float b { 0.0f };
    float a { 0.0f };

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f)
        : r(r_)
        , g(g_)
        , b(b_)
        , a(a_)
    {
    }
    // Each channel divided by 255.
    constexpr Color(Color32 c)
        : r(c.r / 255.0f)
        , g(c.g / 255.0f)
        , b(c.b / 255.0f)
        , a(c.a / 255.0f)
    {
    }

    static constexpr Color White() { return { 1.0f, 1.0f, 1.0f, 1.0f }; }
    static constexpr Color Black() { return { 0.0f, 0.0f, 0.0f, 1.0f }; }
    static constexpr Color Clear() { return { 0.0f, 0.0f, 0.0f, 0.0f }; }

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    Color32 ToColor32() const { return { ToByte(r), ToByte(g), ToByte(b), ToByte(a) }; }

    static bool Approximately(Color x, Color y, float tolerance = 1e-4f)
    {
        return std::fabs(x.r - y.r) <= tolerance && std::fabs(x.g - y.g) <= tolerance
            && std::fabs(x.b - y.b) <= tolerance && std::fabs(x.a - y.a) <= tolerance;
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Channel by channel, as a tint colours a picture.
    friend constexpr Color operator*(const Color& a, const Color& b) { return { a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a }; }

private:
    static uint8_t ToByte(float value)
    {
        if (!(value > 0.0f)) // also NaN
            return 0;
        if (value >= 1.0f)
            return 255;
        return static_cast<uint8_t>(std::lround(value * 255.0f));
    }
};

} // namespace Engine
