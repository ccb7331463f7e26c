#pragma once
// ButtonClickHandler: base of the scene buttons. Its creation hook takes the rectangle and the
// button of its object, makes OnButtonClick hear the button's clicks, switches an animator on
// the same object to real time (button animations play on during a pause) and, with
// center_pivot, moves the pivot to the centre without moving the button. The click listener
// holds a handle: once this component is gone it calls nothing. An object without a button is
// reported as an error and hears no clicks. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"

namespace QEV {

class ButtonClickHandler : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    bool center_pivot { true };

    // Run-time: the object's button and rectangle.
    Engine::Handle<UI::Button> button;
    Engine::Handle<Engine::RectTransform> rectTransform;

    void OnCreate() override;
    virtual void OnButtonClick() = 0;

protected:
    ButtonClickHandler() = default;
};

} // namespace QEV
