#pragma once
// TransitionEffect: one scene-to-scene screen effect of the transition kit and its settings: the
// kind of picture, the scene it leads to (by build index), how long it runs, and the settings
// that kind reads (the others keep their defaults). A plain value.
#include "platform/engine/Color.h"

namespace Transitions {

enum class EffectKind {
    Fade,           // to a colour, held there for fadedDelay
    VerticalSlices, // sliceCount slices
    TriangleSlices, // sliceCount triangles
    Blur,           // blurMax
    Squares,        // squaresX by squaresY, squareColor, smoothness
    Ripples,        // speed, amplitude
    FishEye,        // size, zoom, colorSeparation
    Doorway,        // perspective, depth, reversed
    Wind,           // size
    CurvedWind,     // size, verticalSegments
};

// "Fade", "VerticalSlices", ...
const char* EffectKindName(EffectKind kind);

struct TransitionEffect {
    // The kit's own duration, used by the effects that are not given one.
    static constexpr float DefaultDuration { 0.5f };

    EffectKind kind { EffectKind::Fade };
    int nextScene { -1 }; // build index; -1 for none
    float duration { DefaultDuration };

    Engine::Color color { 0.0f, 0.0f, 0.0f, 1.0f }; // Fade
    float fadedDelay { 0.0f };                      // Fade
    int sliceCount { 0 };                           // VerticalSlices, TriangleSlices
    float blurMax { 0.0f };                         // Blur
    int squaresX { 0 };                             // Squares
    int squaresY { 0 };
    Engine::Color squareColor { 0.0f, 0.0f, 0.0f, 1.0f };
    float smoothness { 0.0f };
    float speed { 0.0f };                           // Ripples
    float amplitude { 0.0f };
    float size { 0.0f };                            // FishEye, Wind, CurvedWind
    float zoom { 0.0f };                            // FishEye
    float colorSeparation { 0.0f };
    float perspective { 0.0f };                     // Doorway
    float depth { 0.0f };
    bool reversed { false };
    int verticalSegments { 0 };                     // CurvedWind
};

} // namespace Transitions
