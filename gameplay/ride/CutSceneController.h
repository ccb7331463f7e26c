#pragma once
// CutSceneController: the end-of-ride cut scene (scene component).
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class CutSceneController : public Engine::Component {
public:
    // ---- Static events ----------------------------------------------------------------------
    // The passengers have left the bus and the cut scene has faded out.
    static QEV::PlainEvent<void()> OnPassengersLeftBus;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // ---- Instance event ---------------------------------------------------------------------
    // The cut scene is over: the game flow switches to the cleaning scene.
    QEV::PlainEvent<void()> OnEndScene;

    // The screen has faded to black at the final stop: the cut scene begins.
    void Init();
};

} // namespace DorloBus::Runner
