#pragma once
// WarningButtonConfirm: the warning panel's confirm button, with a badge telling that an ad may
// follow (always shown). Its pulse draws the eye: a sequence without end that scales the button
// to `_scaleVector` and back twice in 4 x 0.4 s and then rests for 2 s. One pulse at a time: a new
// pulse, and StopScale, kill the kept one and put the button back at the scale the pulse started
// from, so a pulse never drifts. The pulse dies with the button. The panel hears the presses
// through OnButtonPressed; ButtonPressed itself does nothing.
#include "platform/engine/Handle.h"
#include "platform/engine/Vector.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/ui/Image.h"
#include "shell/ui/UIButtonBase.h"

class WarningButtonConfirm : public Game::Base::UI::UIButtonBase {
public:
    static constexpr float PulseLegDuration = 0.4f;
    static constexpr int PulseLegs = 4; // there, back, there, back
    static constexpr float PulseRest = 2.0f;

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Vector3 _scaleVector { 1.73f, 1.26f, 1.4f };
    Engine::Handle<::UI::Image> _ads;

    // The running pulse, or a dead handle.
    Tween::SequenceHandle sequence;

    void AnimateScale();
    void StopScale();

protected:
    void ButtonPressed() override { }

private:
    Engine::Vector3 _restScale { 1.0f, 1.0f, 1.0f };
};
