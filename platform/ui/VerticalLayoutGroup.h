#pragma once
// A LayoutGroup that places its children top to bottom.
#include "platform/ui/LayoutGroup.h"

namespace UI {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup()
        : LayoutGroup(Axis::Vertical)
    {
    }
};

} // namespace UI
