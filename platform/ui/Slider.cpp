/*
 * Each setter stores its number and goes through Clamp, which also moves the rectangles, so value
 * and visuals change together.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace UI {

void Slider::SetMinValue(float minValue)
{
    _minValue = std::isnan(minValue) ? 0.0f : minValue;
    Clamp();
}

void Slider::SetMaxValue(float maxValue)
{
    _maxValue = std::isnan(maxValue) ? 0.0f : maxValue;
    Clamp();
}

void Slider::SetValue(float value)
{
    // A NaN has to go before Clamp, where both comparisons would be false and let it through.
    _value = std::isnan(value) ? _minValue : value;
    Clamp();
}

float Slider::normalizedValue() const
{
    const float range = _maxValue - _minValue;
    // Also catches a reversed range, and avoids dividing by zero.
    if (!(range > 0.0f))
        return 0.0f;
    return std::clamp((_value - _minValue) / range, 0.0f, 1.0f);
}

void Slider::Clamp()
{
    // Compared in this order, so that a minimum above the maximum gives the maximum.
    if (_value < _minValue)
        _value = _minValue;
    if (_value > _maxValue)
        _value = _maxValue;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    // A value of 50 between 0 and 200 gives 0.25, so the fill ends a quarter of the way along.
    const float at = normalizedValue();
    if (Engine::RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({ 0.0f, 0.0f });
        fill->SetAnchorMax({ at, 1.0f });
    }
    if (Engine::RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({ at, 0.0f });
        handle->SetAnchorMax({ at, 1.0f });
    }
}

} // namespace UI
