#pragma once
// Mask: clips what lies below its object to its rectangle; pointer hits outside that rectangle
// do not reach the graphics below. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace UI {

class Mask : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

    // True when the screen point lies in the mask's rectangle.
    bool Contains(Engine::Vector2 screenPoint) const;

private:
    bool _showMaskGraphic { true };
};

} // namespace UI
