#pragma once
// CanvasClickChecker: tells whether the pointer is over the UI of some canvases, so that a scene
// that drags under its UI (the map) leaves the frame to a button. HitUI asks each raycaster of
// _ignoreCanvas, in list order, for a raycast-target graphic under the pointer: the mouse in the
// editor, the first touch elsewhere. With no pointer down (no button held in the editor, no touch
// that is down elsewhere; a touch lifted this frame is no longer down) the answer is false, so a
// widget in a screen corner never blocks the frame and a release over a button still ends a swipe.
// Lives with its scene; the lists hold handles.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

class CanvasClickChecker : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    std::vector<Engine::Handle<UI::GraphicRaycaster>> _ignoreCanvas;
    Engine::Handle<UI::EventSystem> _eventSystem;

    bool HitUI();

    // The pointer data the last HitUI built.
    const UI::PointerEventData& pointerEventData() const { return _pointerEventData; }

private:
    UI::PointerEventData _pointerEventData {};
};
