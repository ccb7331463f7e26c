#pragma once
// OrderedGameObject: makes a scene object an ordered view. Enabling registers it one above the
// current top (order 0), disabling or destroying unregisters it. The manager's visibility
// switches its own object on or off and then runs OnShown or OnHide; the enable and disable that
// this switching causes leave it registered, any other enable or disable registers or
// unregisters it. `order` is scene-set and, as the registration goes one above the top, unused.
// Lives with its object.
#include "core/ui/IOrderedView.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace QEV {

class OrderedGameObject : public Engine::Component, public IOrderedView {
public:
    int order { 0 };
    Engine::CallbackList<> OnShown { "OrderedGameObject.OnShown" };
    Engine::CallbackList<> OnHide { "OrderedGameObject.OnHide" };

    void OnVisibilityChanged(bool visible) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _switching { false };
};

} // namespace QEV
