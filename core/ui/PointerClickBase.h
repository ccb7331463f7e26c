#pragma once
// PointerClickBase: base of the components that act on a pointer click on their object. A click
// reaches Click only while the selectable control on the same object (taken in the creation
// hook, if any) is interactable; without one every click does. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace QEV {

class PointerClickBase : public Engine::Component, public UI::IPointerClickHandler {
public:
    static constexpr bool RequiresRectTransform = true;

    // Run-time: the selectable on the same object, if any.
    Engine::Handle<UI::Selectable> selectable;

    void OnCreate() override;
    void OnPointerClick(UI::PointerEventData& eventData) override;
    virtual void Click(UI::PointerEventData& eventData) = 0;

protected:
    PointerClickBase() = default;
};

} // namespace QEV
