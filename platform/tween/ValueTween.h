#pragma once
// A tween of one float: from a start value to an end value, handing every value to a setter.
// The start is either given, or read from a getter when the tween starts (after its delay); it
// is read once per life of the tween, so loops and restarts replay the same range.
// Incremental loops add the range once per loop; speed-based tweens move |end - start| units.
// Owned by the Library like every TweenObject. A getter or setter that throws kills the tween.
#include "platform/tween/TweenObject.h"

#include <functional>

namespace Tween {

class ValueTween final : public TweenObject {
public:
    static constexpr TweenKind KindOf = TweenKind::Value;
    ValueTween() : TweenObject(KindOf) { }

    // Read the start from getter when the tween starts.
    void Setup(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    // Start from `from`.
    void Setup(float from, float to, float duration, std::function<void(float)> setter);

    // Snapping: every value handed to the setter is rounded to a whole number.
    void SetSnapping(bool on) { _snapping = on; }

    float StartValue() const { return _from; }
    float EndValue() const { return _to; }

protected:
    void Startup() override;
    void Walk(double from, double to, bool fresh, RenderMode mode) override;
    void Rewind() override;
    void ResetKind() override;
    double Distance() override;

private:
    void Show(float progress, double increments);

    std::function<void(float)> _setter;
    float _from { 0.0f };
    float _to { 0.0f };
    bool _snapping { false };
    std::function<float()> _getter;
};

} // namespace Tween
