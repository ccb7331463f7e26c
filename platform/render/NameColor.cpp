/*
 * Gives a name a repeatable colour by hashing its bytes and cutting the hash into separate bits
 * for hue, saturation and value, which FromHsv turns into red, green and blue. LabelColorOn works
 * on its own and picks black or white by the background's luminance.
 */
#include "platform/render/NameColor.h"

#include <cmath>
#include <cstdint>

namespace Render {

namespace {

    uint32_t Fnv1a(std::string_view text)
    {
        uint32_t hash = 2166136261u;
        // Unsigned, so that bytes above 127 are not sign-extended into the upper hash bits.
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 16777619u;
        }
        return hash;
    }

    // Hue 0..1, saturation and value 0..1.
    Engine::Color FromHsv(float hue, float saturation, float value)
    {
        const float h = hue * 6.0f;
        // Hue 0.5 gives h = 3, sector 3 and f = 0, so q equals value and the result is a cyan. The
        // modulo returns a hue of exactly 1 to sector 0.
        const int sector = static_cast<int>(h) % 6;
        const float f = h - std::floor(h);
        const float p = value * (1.0f - saturation);
        const float q = value * (1.0f - saturation * f);
        const float t = value * (1.0f - saturation * (1.0f - f));
        switch (sector) {
        case 0: return { value, t, p, 1.0f };
        case 1: return { q, value, p, 1.0f };
        case 2: return { p, value, t, 1.0f };
        case 3: return { p, q, value, 1.0f };
        case 4: return { t, p, value, 1.0f };
        default: return { value, p, q, 1.0f };
        }
    }

} // namespace

Engine::Color ColorFromName(std::string_view name)
{
    const uint32_t hash = Fnv1a(name);
    // Dividing by 65536 keeps the hue below 1, which would repeat the red of 0.
    const float hue = static_cast<float>(hash & 0xffffu) / 65536.0f;
    // Saturation stays within 0.45..0.75 and value within 0.6..0.9.
    const float saturation = 0.45f + 0.3f * static_cast<float>((hash >> 16) & 0xffu) / 255.0f;
    const float value = 0.6f + 0.3f * static_cast<float>((hash >> 24) & 0xffu) / 255.0f;
    return FromHsv(hue, saturation, value);
}

Engine::Color LabelColorOn(Engine::Color background)
{
    // Green weighs most: pure green reaches 0.587 and gets a black label, pure red 0.299 and a
    // white one.
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 0.55f ? Engine::Color::Black() : Engine::Color::White();
}

} // namespace Render
