#pragma once
// EventSystem: turns this frame's pointer events into pointer down, up and click events on the
// UI. In its frame hook the current event system, for each pointer down, lays out the canvases,
// finds the topmost raycast-target graphic under the point among the enabled raycasters'
// canvases (see RaycastHit) and presses it (see ExecuteEvents); a pointer up releases the press
// and clicks when the release lands on the same click handler. A frame without pointer events
// does nothing. A tap spans two frames (the input
// takes the up a frame after the down), so the press is kept, as a handle, between frames.
//
// One is current: the first enabled; when it is disabled, the next enabled one takes over.
// The list of event systems holds handles. The frame path allocates nothing. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

namespace UI {

class EventSystem : public Engine::Component {
public:
    static EventSystem* current();

    // The object of the topmost raycast-target graphic under the screen point, or null.
    // Lays out the canvases first.
    static Engine::SceneObject* RaycastObject(Engine::Vector2 screenPoint);

    Engine::SceneObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(Engine::SceneObject* object) { _selected = object; }
    // Between a pointer down that reached a handler and the next pointer up.
    bool IsPressing() const { return static_cast<bool>(_eventData.pointerPress); }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void PointerDown(Engine::Vector2 point);
    void PointerUp(Engine::Vector2 point);

    PointerEventData _eventData {};
    Engine::Handle<Engine::SceneObject> _selected;

    static inline std::vector<Engine::Handle<EventSystem>> _systems {};
};

} // namespace UI
