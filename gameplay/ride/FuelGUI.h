#pragma once
// FuelGUI: the fuel gauge of the ride and the gas station (scene component).
#include "platform/engine/Component.h"

class FuelGUI : public Engine::Component {
public:
    // The bus has stopped: the gas-station button hides.
    void OnStop();
};
