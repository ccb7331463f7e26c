#pragma once
// Scrollbar: the bar beside a scroll view. Only its number of steps is kept: 0 lets the handle
// move freely, a larger number makes it snap to that many positions. Nothing is drawn. Lives with
// its object.
#include "platform/engine/Component.h"

namespace UI {

class Scrollbar : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    int numberOfSteps() const { return _numberOfSteps; }
    // Negative numbers count as 0.
    void SetNumberOfSteps(int steps) { _numberOfSteps = steps > 0 ? steps : 0; }

private:
    int _numberOfSteps { 0 };
};

} // namespace UI
