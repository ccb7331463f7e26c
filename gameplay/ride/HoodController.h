#pragma once
// HoodController: the bus's hood in the engine-repair mini-game. This header holds its static
// events, which the repair mini-game, the engine parts and the ride's game flow subscribe to.
// The hood's scene component grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"

class HoodController {
public:
    // ---- Static events ----------------------------------------------------------------------
    using OpenCallback = QEV::Delegate<void()>;
    using CloseCallback = QEV::Delegate<void()>;
    using FinishCloseCallback = QEV::Delegate<void()>;

    // The hood has opened.
    static QEV::PlainEvent<void()> HoodOpenEvent;
    // The hood has closed.
    static QEV::PlainEvent<void()> HoodCloseEvent;
    // The hood has closed over the repaired engine.
    static QEV::PlainEvent<void()> CompleteMiniGame;
    // The repair is over: the game flow returns to the ride.
    static QEV::PlainEvent<void()> OnCompleteMiniGane;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};
