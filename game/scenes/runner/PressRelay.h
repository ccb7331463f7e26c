#pragma once
// PressRelay: hands a UI object's pointer press and release to two scene callbacks (a button
// that acts while it is held, such as the pump's fill button).
#include "platform/engine/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <functional>

namespace Game::RunnerScene {

class PressRelay : public Engine::Component, public UI::IPointerDownHandler, public UI::IPointerUpHandler {
public:
    std::function<void()> onPress;
    std::function<void()> onRelease;

    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;
};

} // namespace Game::RunnerScene
