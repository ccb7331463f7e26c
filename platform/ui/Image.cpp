/*
 * Limits the fill amount to 0..1; not a number fails the comparison with 0 and so takes the 0
 * branch.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace UI {

void Image::SetFillAmount(float amount)
{
    _fillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

} // namespace UI
