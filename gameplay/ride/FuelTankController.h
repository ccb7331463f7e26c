#pragma once
// FuelTankController: the bus's single fuel tank, its level from 0 to 1. This header holds its
// static events, which the gauges, the gas station, the checkout and the pump subscribe to. The
// tank's scene component grows in this class (its instance event OnTankEmpty with it).
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"

class FuelTankController {
public:
    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void()>;
    using ValCallback = QEV::Delegate<void(float)>;

    // A change ended with a full tank (every such change, not only the first).
    static QEV::PlainEvent<void()> OnTankFull;
    // The level rose above the minimum level.
    static QEV::PlainEvent<void()> OnTankAboveMinLvl;
    // The level fell to the minimum level or below.
    static QEV::PlainEvent<void()> OnTankBelowMinLvl;
    // The new level, 0 to 1.
    static QEV::PlainEvent<void(float)> OnTankLvlChange;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};
