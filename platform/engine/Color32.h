#pragma once
// A colour as four 8-bit channels (red, green, blue, alpha), the form colours are written in.
// Plain value; Color converts to and from it.
#include <cstdint>

namespace Engine {

struct Color32 {
    uint8_t r { 0 };
    uint8_t g { 0 };
    uint8_t b { 0 };
    uint8_t a { 0 };

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_)
        , g(g_)
        , b(b_)
        , a(a_)
    {
    }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace Engine
