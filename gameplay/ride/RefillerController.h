#pragma once
// RefillerController: the gas station's attendant, who plugs the fuel pistol in. This header
// holds its static event, which the gas station subscribes to. The attendant's scene component
// grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"

class RefillerController {
public:
    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void()>;

    // The attendant has plugged the pistol in: the fill button may be used.
    static QEV::PlainEvent<void()> OnRefillerReady;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};
