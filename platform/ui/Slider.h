#pragma once
// Slider: a bar that shows a value between a minimum and a maximum (a gauge or a progress bar).
// The fill rectangle stretches from the bar's left edge to the value's place and the handle
// rectangle stands there: setting the value moves their anchors. Nothing is drawn; the values are
// kept for the code and the tests. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"

namespace UI {

class Slider : public Engine::Component {
public:
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    float value() const { return _value; }
    // The value is clamped to the range (a minimum above the maximum counts as the maximum); not
    // a number counts as the minimum.
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetValue(float value);
    // Where the value lies in the range, 0 to 1 (0 when the range is empty).
    float normalizedValue() const;

    Engine::Handle<Engine::RectTransform> fillRect;
    Engine::Handle<Engine::RectTransform> handleRect;

private:
    void Clamp();
    void UpdateVisuals();

    float _minValue { 0.0f };
    float _maxValue { 1.0f };
    float _value { 0.0f };
};

} // namespace UI
