#pragma once
// CutSceneController: the end-of-ride cut scene. This header holds its static event; the cut
// scene's component grows in this class (its instance event OnEndScene with it).
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/PlainEvent.h"

namespace DorloBus::Runner {

class CutSceneController {
public:
    // ---- Static events ----------------------------------------------------------------------
    // The passengers have left the bus and the cut scene has faded out.
    static QEV::PlainEvent<void()> OnPassengersLeftBus;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};

} // namespace DorloBus::Runner
