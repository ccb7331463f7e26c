#pragma once
// UIButtonBase: base of the game's buttons. Its creation hook takes the engine button of its
// object; each click calls ButtonPressed and then raises OnButtonPressed with this button. The
// appear and hide animations tween the uniform scale; a new one replaces the one running, so two
// never pull the scale at once. Lives with its object; its click listener and scale tween die
// with it.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"

namespace Game::Base::UI {

class UIButtonBase : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    // Raised after ButtonPressed; the argument is valid during the call only.
    QEV::PlainEvent<void(UIButtonBase*)> OnButtonPressed;
    // The engine button on the same object, found by the creation hook.
    Engine::Handle<::UI::Button> Button;

    // Immediate: scale (1, 1, 1) at once; otherwise the uniform scale to 1 over 0.5 s, OutElastic.
    void AnimateAppear(bool immediate);
    // Immediate: scale (0, 0, 0) at once; otherwise the uniform scale to 0 over 0.5 s, Linear.
    void AnimateHide(bool immediate);

    void OnCreate() override;

protected:
    UIButtonBase() = default;
    virtual void ButtonPressed() = 0;

private:
    void AnimateScaleTo(float scale, bool immediate, Tween::Ease ease);

    Tween::TweenHandle _scaleTween;
};

} // namespace Game::Base::UI
