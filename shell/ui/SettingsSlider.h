#pragma once
// SettingsSlider: a slide-out settings menu. ShowMenu toggles it: the toggle icon (Rotator) turns
// to 180 degrees when shown and back to 0 when hidden, in a sequence whose end clears isMoving;
// the menu (Slider) moves, by a separate tween (OutSine, whole units), to its own height when
// shown and to 0 when hidden, both over sliderDeuration seconds. A toggle while the sequence
// runs kills it without completing. The back key closes a shown menu (OnEsc answers whether it
// was used). Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

class SettingsSlider : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    bool sliderShown { false };
    bool isMoving { false };
    Engine::Handle<Engine::RectTransform> Slider;
    Engine::Handle<Engine::RectTransform> Rotator;
    Engine::Vector2 sliderOffset { -8.5f, 0.0f }; // not used
    float sliderDeuration { 0.5f };
    Tween::SequenceHandle seq;

    // ---- Showing ----------------------------------------------------------------------------
    void ShowMenu();
    void HideMenu();
    void OnUiShown(bool visible);
    bool OnEsc();

    void OnStart() override;

    // The slide of the last toggle (tests).
    Tween::TweenHandle slideTween() const { return _slide; }

private:
    Tween::TweenHandle _slide;
};
