#pragma once
// IOrderedView: an overlay that OrderedViewsManager shows and hides by its order.
namespace QEV {

class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    // The view shows (true) or hides (false) itself.
    virtual void OnVisibilityChanged(bool visible) = 0;
};

} // namespace QEV
