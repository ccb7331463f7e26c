/*
 * Works out how many screen pixels one canvas unit covers, either as a fixed factor or from the
 * ratios of screen size to reference resolution. The setters keep their inputs usable but start no
 * layout, so a new setting shows at the canvas's next layout.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace UI {

void CanvasScaler::SetReferenceResolution(Engine::Vector2 resolution)
{
    // The negated comparison also refuses NaN, for which every comparison is false.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Engine::Log::Error("CanvasScaler: the reference resolution must be above zero on both sides");
        return;
    }
    _referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    // std::clamp would let NaN through, so non-finite input becomes 0 first.
    _matchWidthOrHeight = std::clamp(std::isfinite(match) ? match : 0.0f, 0.0f, 1.0f);
}

void CanvasScaler::SetScaleFactor(float factor)
{
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Engine::Log::Error("CanvasScaler: the scale factor must be above zero");
        return;
    }
    _scaleFactor = factor;
}

float CanvasScaler::ScaleFactor() const
{
    if (_uiScaleMode == ScaleMode::ConstantPixelSize)
        return _scaleFactor;
    float width = static_cast<float>(Engine::Screen::Width());
    float height = static_cast<float>(Engine::Screen::Height());
    // A zero size would give log2(0), minus infinity, further down.
    if (width <= 0.0f || height <= 0.0f)
        return 1.0f;
    float widthRatio = width / _referenceResolution.x;
    float heightRatio = height / _referenceResolution.y;
    switch (_screenMatchMode) {
    case ScreenMatchMode::Expand:
        // A 1600 x 900 screen over 800 x 600 has ratios 2 and 1.5: Expand takes 1.5, Shrink takes
        // 2.
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    float logWidth = std::log2(widthRatio);
    float logHeight = std::log2(heightRatio);
    // Ratios 2 and 0.5 at match 0.5 have logarithms 1 and -1, giving factor 1, where a plain
    // average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

void CanvasScaler::OnEnable()
{
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
        canvas->UpdateLayout();
}

} // namespace UI
