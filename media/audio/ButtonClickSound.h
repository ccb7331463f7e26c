#pragma once
// ButtonClickSound: any pointer click on its object plays the settings record's click sound
// (click_btn_sound) in the FX group, past the listener's pause, and vibrates the device for 20 ms,
// also when the sound is refused (gate closed, group muted). Lives with its object.
#include "platform/engine/Component.h"
#include "platform/ui/IPointerClickHandler.h"

namespace QEV {

class ButtonClickSound : public Engine::Component, public UI::IPointerClickHandler {
public:
    static constexpr bool RequiresRectTransform = true;
    static constexpr int64_t click_vibration_ms = 20;

    static void Play();

    void OnPointerClick(UI::PointerEventData& eventData) override;
};

} // namespace QEV
