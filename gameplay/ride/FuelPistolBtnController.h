#pragma once
// FuelPistolBtnController: the fuel pistol of the gas station, which the child drags onto the
// bus's filler. This header holds its static event, which the gas station subscribes to. The
// pistol's scene component grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"

class FuelPistolBtnController {
public:
    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void()>;

    // The pistol reached the bus's filler: the attendant comes to plug it in.
    static QEV::PlainEvent<void()> OnCallRefiller;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};
