#pragma once
// SmartAspectRatio: on a camera, adapts the orthographic size once to a screen whose shape
// differs from the default view (16:9): it looks up the screen's ratio in `aspects` and changes
// the size by that entry's fraction (0 keeps the view's height, 2 keeps the default view's
// width, 1 lies halfway). Then it removes itself. Lives with its object until then.
#include "platform/engine/Component.h"

#include <vector>

namespace QEV {

class SmartAspectRatio : public Engine::Component {
public:
    struct Aspect {
        int x { 0 };
        int y { 0 };
        float type { 0.0f };
    };

    int defaultAspectX { 16 };
    int defaultAspectY { 9 };
    std::vector<Aspect> aspects { DefaultAspects() };

    static std::vector<Aspect> DefaultAspects();
    // size x defaultAspect / ((defaultAspect - aspect) x (1 - fraction / 2) + aspect).
    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);
    // The entry for the screen ratio (rounded to two decimals, halves to even), compared with each
    // entry's ratio truncated to two decimals: the first the ratio exceeds or (nearly) equals.
    // Null when none matches.
    static const Aspect* FindAspect(const std::vector<Aspect>& aspects, float ratio);

    void OnCreate() override;
};

} // namespace QEV
