#pragma once
// Image: a plain coloured rectangle, with the fill amount of a filled image (0 to 1). Lives with
// its object.
#include "platform/ui/Graphic.h"

namespace UI {

class Image : public Graphic {
public:
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount);

private:
    float _fillAmount { 1.0f };
};

} // namespace UI
