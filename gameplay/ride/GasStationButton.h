#pragma once
// GasStationButton: the ride's button that calls at the gas station (scene component).
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace DorloBus::Runner {

class GasStationButton : public Engine::Component {
public:
    QEV::PlainEvent<void()> OnClick;

    Engine::Handle<UI::Button> _gasStationButton;
};

} // namespace DorloBus::Runner
