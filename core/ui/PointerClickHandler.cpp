/*
 * Passes the clicks that PointerClickBase lets through to the click event; the subscribing methods
 * only edit that event's list of handlers.
 */
#include "core/ui/PointerClickHandler.h"

namespace QEV {

void PointerClickHandler::SubscribeClick(const Handler& handler) { click += handler; }

void PointerClickHandler::UnsubscribeClick(const Handler& handler) { click -= handler; }

PointerClickHandler* PointerClickHandler::OnClick(const Handler& action)
{
    SubscribeClick(action);
    return this;
}

void PointerClickHandler::Click(UI::PointerEventData& eventData) { click.Invoke(eventData); }

} // namespace QEV
