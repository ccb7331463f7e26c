#pragma once
// LayoutGroup: places the active children of its object one after another along an axis, inside
// its rectangle less the padding, with `spacing` between them. A child with a preferred size on
// that axis (LayoutElement) gets it; the others share the rest evenly. Across the axis a child
// takes its preferred size, else the whole inner size. When no child shares the free space, the
// row sits where childAlignment says; children with a preferred cross size sit there across the
// axis too. Children get anchors at the top left and their size; their pivot is kept.
// Layout runs from the canvas (late frame, or before hit tests) or on demand with Layout();
// it allocates nothing. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace UI {

class LayoutGroup : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    enum class Axis { Horizontal, Vertical };

    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    Axis axis() const { return _axis; }

    // Places the children now.
    void Layout();

protected:
    explicit LayoutGroup(Axis axis)
        : _axis(axis)
    {
    }

private:
    Axis _axis { Axis::Horizontal };
    float _spacing { 0.0f };
    RectOffset _padding {};
    TextAnchor _childAlignment { TextAnchor::UpperLeft };
};

} // namespace UI
