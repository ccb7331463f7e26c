#pragma once
// Selectable: base of the widgets a pointer operates (Button, Toggle, InputField). It takes the
// pointer down and up of its object, so a press on it never falls through to the objects above
// it, and it is interactable when its own flag is on, it is enabled and active, and no canvas
// group above turns interaction off. targetGraphic is the graphic that shows its state, held as
// a handle; when none is set on creation, a graphic on the same object is taken. Lives with its
// object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace UI {

class Selectable : public Engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr bool RequiresRectTransform = true;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    bool IsInteractable() const;
    // Between a pointer down on it (while interactable) and the next pointer up.
    bool isPointerDown() const { return _isPointerDown; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnCreate() override;
    void OnDisable() override;

protected:
    Selectable() = default;

private:
    bool _interactable { true };
    bool _isPointerDown { false };
    Engine::Handle<Graphic> _targetGraphic;
};

} // namespace UI
