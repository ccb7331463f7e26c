#pragma once
// Passenger: an animal passenger of the ride. This header holds the static events of the
// passengers, which the bus listens to; the passenger's component grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/PlainEvent.h"

namespace DorloBus::Runner {

class Passenger {
public:
    // ---- Static events ----------------------------------------------------------------------
    // A passenger who boarded at a stop has sat down: the bus closes its doors and leaves.
    static QEV::PlainEvent<void()> OnPassengerTookHisSeat;
    // A passenger has walked out of the bus at the end of the ride.
    static QEV::PlainEvent<void()> OnPassengerLeftBus;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};

} // namespace DorloBus::Runner
