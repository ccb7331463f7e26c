#include "gameplay/ride/Passenger.h"

namespace DorloBus::Runner {

QEV::PlainEvent<void()> Passenger::OnPassengerTookHisSeat;
QEV::PlainEvent<void()> Passenger::OnPassengerLeftBus;

void Passenger::ResetStatics()
{
    OnPassengerTookHisSeat.Clear();
    OnPassengerLeftBus.Clear();
}

} // namespace DorloBus::Runner
