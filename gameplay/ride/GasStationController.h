#pragma once
// GasStationController: the gas-station mini-game. This header holds its contract with the ride,
// the gauges, the pump, the checkout and the pistol: its steps and its static events. The
// controller's scene component grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/EnumNames.h"
#include "core/utility/PlainEvent.h"

#include <cstdint>

class GasStationController {
public:
    // The steps of a visit; `checkout` is declared and handled by listeners, never entered.
    enum class States : int32_t {
        start = 0,
        get_ready_to_fill = 1,
        ready_to_fill = 2,
        is_filling = 3,
        checkout = 4,
    };

    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void(States)>;
    using EndCallback = QEV::Delegate<void()>;

    // The new step.
    static QEV::PlainEvent<void(States)> OnStateChange;
    // The visit is paid: the game flow returns to the ride.
    static QEV::PlainEvent<void()> OnGotoPlayground;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};

template <>
struct QEV::EnumValues<GasStationController::States> {
    using States = GasStationController::States;
    static constexpr EnumEntry<States> values[] {
        { States::start, "start" },
        { States::get_ready_to_fill, "get_ready_to_fill" },
        { States::ready_to_fill, "ready_to_fill" },
        { States::is_filling, "is_filling" },
        { States::checkout, "checkout" },
    };
};
