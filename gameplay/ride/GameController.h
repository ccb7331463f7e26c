#pragma once
// GameController: the state machine of the ride scene. This header holds its contract with the
// rest of the gameplay: its states and its static events, which the mini-games, the gauges and
// the classic runner subscribe to. The controller's scene component grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them (the gameplay's reset
// handler). A handler bound to a component is skipped, and dropped, once the component is gone;
// components still subscribe in their enable hook and unsubscribe in their disable hook.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/GameStates.h"

class GameController {
public:
    // The same type as the shell's ::GameStates: the warning panel shows these states.
    using GameStates = ::GameStates;

    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void(GameStates)>;
    using PetrolStationOnCallBack = QEV::Delegate<void()>;
    using WheelBroken = QEV::Delegate<void()>;

    // The new state; raised by SetState only.
    static QEV::PlainEvent<void(GameStates)> OnGameStateChange;
    // The petrol-station warning is about to show.
    static QEV::PlainEvent<void()> OnPatrolStationOn;
    // A wheel has broken.
    static QEV::PlainEvent<void()> OnWheelBroken;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};
