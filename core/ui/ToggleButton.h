#pragma once
// ToggleButton: base of the scene toggles. Its creation hook takes the rectangle and the toggle
// of its object, makes OnValueChanged hear the toggle's changes, switches an animator on the
// same object to real time and, with center_pivot, moves the pivot to the centre without moving
// the toggle. The listener holds a handle: once this component is gone it calls nothing. An
// object without a toggle is reported as an error and hears nothing. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace QEV {

class ToggleButton : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    // Run-time: the object's toggle and rectangle.
    Engine::Handle<UI::Toggle> toggle;
    Engine::Handle<Engine::RectTransform> rectTransform;
    bool center_pivot { true };

    // Sets the toggle; its listeners (OnValueChanged among them) hear a change.
    void SetToggle(bool param);

    void OnCreate() override;
    virtual void OnValueChanged(bool val) = 0;

protected:
    ToggleButton() = default;
};

} // namespace QEV
