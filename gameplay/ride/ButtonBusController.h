#pragma once
// ButtonBusController: the two strip buttons of the ride (scene component). While it is enabled
// their clicks move the bus up and down a strip.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace DorloBus::Runner {

class BusMovement;

class ButtonBusController : public Engine::Component {
public:
    Engine::Handle<BusMovement> _bus;
    Engine::Handle<UI::Button> _upButton;
    Engine::Handle<UI::Button> _downButton;

    void OnUpButtonClick();
    void OnDownButtonClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    using Token = UI::ListenerList<>::Token;
    Token _upToken {};
    Token _downToken {};
};

} // namespace DorloBus::Runner
