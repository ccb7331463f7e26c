#pragma once
// CanvasConstructor::ChangeToggle: the component that AddToggle puts on each toggle it builds.
// It places and colours the toggle's flag for the state (on: green, left half; off: red, right
// half) and then raises OnChangeEvent(this, isOn). Lives with the toggle's object; its fields are
// handles that read null once their objects are gone.
#include "core/ui/CanvasConstructor.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace QEV {

class CanvasConstructor::ChangeToggle : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    void OnChange(bool isOn);

    Engine::Handle<UI::Image> background; // the flag
    Engine::Handle<UI::Text> label;
    Engine::Handle<UI::Toggle> toggle;
    SafeEvent<void(ChangeToggle*, bool)> OnChangeEvent;
};

} // namespace QEV
