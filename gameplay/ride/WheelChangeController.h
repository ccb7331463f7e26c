#pragma once
// WheelChangeController: the wheel-change mini-game, one per wheel set-up (front and rear). This
// header holds its contract with the ride and the wheel tools: its steps and its static events,
// shared by both set-ups. The controller's scene component grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/EnumNames.h"
#include "core/utility/PlainEvent.h"

#include <cstdint>

class WheelChangeController {
public:
    // The steps of a wheel change; `end` is declared and never entered.
    enum class States : int32_t {
        ready_to_put_jack = 0,
        rotate_jack_up = 1,
        unleash_bolts = 2,
        put_away_broken_wheel = 3,
        put_spare_wheel = 4,
        fit_the_bolts = 5,
        tighten_the_bolts = 6,
        rotate_jack_down = 7,
        end = 8,
    };

    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void(States)>;
    using EndCallback = QEV::Delegate<void()>;

    // The new step.
    static QEV::PlainEvent<void(States)> OnStateChange;
    // The wheel is changed: the game flow returns to the ride.
    static QEV::PlainEvent<void()> OnWheelChangeCOmplete;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};

template <>
struct QEV::EnumValues<WheelChangeController::States> {
    using States = WheelChangeController::States;
    static constexpr EnumEntry<States> values[] {
        { States::ready_to_put_jack, "ready_to_put_jack" },
        { States::rotate_jack_up, "rotate_jack_up" },
        { States::unleash_bolts, "unleash_bolts" },
        { States::put_away_broken_wheel, "put_away_broken_wheel" },
        { States::put_spare_wheel, "put_spare_wheel" },
        { States::fit_the_bolts, "fit_the_bolts" },
        { States::tighten_the_bolts, "tighten_the_bolts" },
        { States::rotate_jack_down, "rotate_jack_down" },
        { States::end, "end" },
    };
};
