#pragma once
// GasStationButton: the ride's button that calls at the gas station (scene component). While it
// is enabled, a click of its UI button raises OnClick.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

#include <cstdint>

namespace DorloBus::Runner {

class GasStationButton : public Engine::Component {
public:
    QEV::PlainEvent<void()> OnClick;

    Engine::Handle<UI::Button> _gasStationButton;

    // Raises OnClick.
    void HandleClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t _clickToken { 0 };
};

} // namespace DorloBus::Runner
