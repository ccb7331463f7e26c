#pragma once
// PointerClickHandler: a click relay. A click on its object (see PointerClickBase) raises
// `click` with the pointer data. `click` is a plain event (PlainEvent): the same handler may be
// subscribed twice (it then runs twice), handlers run in subscription order over the handlers
// present when the click began, and a handler that throws stops the later ones; the exception
// goes on to the caller (the event system logs it). A handler bound to a destroyed component is
// skipped. Lives with its object.
#include "core/ui/PointerClickBase.h"
#include "core/utility/PlainEvent.h"

namespace QEV {

class PointerClickHandler : public PointerClickBase {
public:
    using Handler = PlainEvent<void(UI::PointerEventData&)>::Handler;

    // Subscribes the handler; a null one is ignored.
    void SubscribeClick(const Handler& handler);
    // Removes the last subscription equal to the handler.
    void UnsubscribeClick(const Handler& handler);
    // Subscribes the action and answers this handler, so that calls can be chained.
    PointerClickHandler* OnClick(const Handler& action);
    int ClickHandlerCount() const { return click.Count(); }

    void Click(UI::PointerEventData& eventData) override;

    PlainEvent<void(UI::PointerEventData&)> click;
};

} // namespace QEV
