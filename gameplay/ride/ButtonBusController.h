#pragma once
// ButtonBusController: the two strip buttons of the ride (scene component).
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
};

} // namespace DorloBus::Runner
