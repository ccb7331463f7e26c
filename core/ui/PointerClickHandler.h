#pragma once
// PointerClickHandler: a click relay. A click on its object (see PointerClickBase) raises
// `click` with the pointer data. `click` is a plain event: the same handler may be subscribed
// twice (it then runs twice), handlers run in subscription order over the list as it stood when
// the click began (a change replaces the whole list), and a handler that throws stops the later
// ones; the exception goes on to the caller (the event system logs it). A handler bound to a
// destroyed component is skipped. Lives with its object.
#include "core/ui/PointerClickBase.h"
#include "core/utility/Delegate.h"

#include <memory>
#include <vector>

namespace QEV {

class PointerClickHandler : public PointerClickBase {
public:
    using Handler = Delegate<void(UI::PointerEventData&)>;

    // Subscribes the handler; a null one is ignored.
    void SubscribeClick(const Handler& handler);
    // Removes the last subscription equal to the handler.
    void UnsubscribeClick(const Handler& handler);
    // Subscribes the action and answers this handler, so that calls can be chained.
    PointerClickHandler* OnClick(const Handler& action);
    int ClickHandlerCount() const { return _click ? static_cast<int>(_click->size()) : 0; }

    void Click(UI::PointerEventData& eventData) override;

private:
    using List = std::vector<Handler>;
    // Never changed in place: a subscription makes a new list, so a click in progress keeps its own.
    std::shared_ptr<const List> _click;
};

} // namespace QEV
