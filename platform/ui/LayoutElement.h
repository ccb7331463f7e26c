#pragma once
// LayoutElement: what a child tells the layout group above it: a preferred width and height
// (below zero: none, the group shares out the free space) or that it takes no part at all.
// Lives with its object.
#include "platform/engine/Component.h"

namespace UI {

class LayoutElement : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    float preferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    float preferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }

private:
    float _preferredWidth { -1.0f };
    float _preferredHeight { -1.0f };
    bool _ignoreLayout { false };
};

} // namespace UI
