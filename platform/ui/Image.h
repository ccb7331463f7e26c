#pragma once
// Image: a coloured rectangle. A filled image shows only the part given by its fill amount (0 to
// 1), cut by its fill method from its fill origin; the other types always show the whole image.
// Nothing is drawn; the values are kept for the code and the tests. Lives with its object.
#include "platform/ui/Graphic.h"

namespace UI {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // The edge or corner the fill starts from (0 = left or bottom for the straight methods).
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount);
    // The part of the image shown: the fill amount for a filled image, else 1.
    float shownFraction() const { return _type == Type::Filled ? _fillAmount : 1.0f; }

private:
    Type _type { Type::Simple };
    FillMethod _fillMethod { FillMethod::Radial360 };
    int _fillOrigin { 0 };
    bool _fillClockwise { true };
    float _fillAmount { 1.0f };
};

} // namespace UI
