#pragma once
// CanvasScaler: on a canvas object, the factor by which the canvas's units are scaled to screen
// pixels. Computed from the current screen size each time it is asked. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace UI {

class CanvasScaler : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // How the width and height ratios of screen to reference combine.
    enum class ScreenMatchMode {
        MatchWidthOrHeight, // logarithmic blend by matchWidthOrHeight (0 width, 1 height)
        Expand, // the smaller ratio: the canvas is never smaller than the reference
        Shrink, // the larger ratio: the canvas is never larger than the reference
    };

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    // Both sides must be above zero; other values are refused with an error log.
    Engine::Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Engine::Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize (above zero).
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    // The factor for the current screen; 1 while the screen has no size.
    float ScaleFactor() const;

    void OnEnable() override;

private:
    ScaleMode _uiScaleMode { ScaleMode::ConstantPixelSize };
    Engine::Vector2 _referenceResolution { 800.0f, 600.0f };
    ScreenMatchMode _screenMatchMode { ScreenMatchMode::MatchWidthOrHeight };
    float _matchWidthOrHeight { 0.0f };
    float _scaleFactor { 1.0f };
};

} // namespace UI
