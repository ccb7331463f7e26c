#pragma once
// A LayoutGroup that places its children left to right.
#include "platform/ui/LayoutGroup.h"

namespace UI {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup()
        : LayoutGroup(Axis::Horizontal)
    {
    }
};

} // namespace UI
