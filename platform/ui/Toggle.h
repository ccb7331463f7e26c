#pragma once
// Toggle: a Selectable with an on/off state. A click while interactable flips it. Changing the
// state raises onValueChanged with the new state (SetIsOnWithoutNotify does not; setting the
// same state again raises nothing). `graphic`, when set, is shown while on and hidden while off.
// Lives with its object; its listeners die with it.
#include "platform/engine/Handle.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace UI {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ListenerList<bool> onValueChanged { "Toggle.onValueChanged" };

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowGraphic();

    bool _isOn { true };
    Engine::Handle<Graphic> _graphic;
};

} // namespace UI
