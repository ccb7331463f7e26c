#include "core/ui/PointerClickHandler.h"

#include <algorithm>

namespace QEV {

void PointerClickHandler::SubscribeClick(const Handler& handler)
{
    if (handler.IsNull())
        return;
    auto next = _click ? std::make_shared<List>(*_click) : std::make_shared<List>();
    next->push_back(handler);
    _click = std::move(next);
}

void PointerClickHandler::UnsubscribeClick(const Handler& handler)
{
    if (!_click || handler.IsNull())
        return;
    auto found = std::find(_click->rbegin(), _click->rend(), handler);
    if (found == _click->rend())
        return;
    auto next = std::make_shared<List>(*_click);
    next->erase(next->begin() + (std::distance(found, _click->rend()) - 1));
    _click = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
}

PointerClickHandler* PointerClickHandler::OnClick(const Handler& action)
{
    SubscribeClick(action);
    return this;
}

void PointerClickHandler::Click(UI::PointerEventData& eventData)
{
    std::shared_ptr<const List> handlers = _click;
    if (!handlers)
        return;
    for (const Handler& handler : *handlers) {
        if (handler.IsAlive())
            handler(eventData);
    }
}

} // namespace QEV
