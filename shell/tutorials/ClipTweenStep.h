#pragma once
// ClipTweenStep<T>: the gesture steps whose timing is one value tween over the length of the
// finger's clip (tap, double tap, tap-and-hold, point, shake, zoom, twist, circle, wipe). The
// tween moves nothing: its loops, delay and callbacks (the step's parameter set) give the step
// its timing, while the finger's skeleton plays the clip. The tween is linked to the finger, so it ends silently when
// the finger is destroyed with its scene.
//
// Kill ends the tween without completion; Complete kills it and runs the completion callbacks;
// Pause only freezes the finger's clip (the tween goes on).
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"
#include "shell/tutorials/TutorialPrimitiveBase.h"

namespace QEV_Tutorials {

template <class T>
class ClipTweenStep : public TutorialPrimitiveBase<T> {
public:
    void Kill() override { FingerUtils::KillAndClear(_tween); }
    void Pause() override
    {
        if (Finger* finger = this->_finger.Get())
            finger->Pause();
    }
    void Complete() override
    {
        Kill();
        TutorialPrimitiveBase<T>::StartCallbacks(this->_onCompleteCallbacks);
    }

    // The step's tween (null before the first Play and after it ended).
    Tween::TweenHandle tween() const { return _tween; }

protected:
    // ForcedScaled: the step always runs in scaled game time, whatever SetUpdate said.
    // FromSettings: the step's SetUpdate decides.
    enum class TimeMode { ForcedScaled, FromSettings };

    // Kills the previous tween, puts the finger at the position and starts the step's tween over
    // `length` seconds. Without a finger there is nothing to show and no tween is made.
    void StartClipTween(Engine::Vector3 position, float length, TimeMode mode)
    {
        Kill();
        Finger* finger = this->_finger.Get();
        if (!finger)
            return;
        finger->GetTransform()->SetPosition(position);
        _tween = GestureStep::TimingTween(*finger, length).SetAs(this->tParams());
        if (mode == TimeMode::ForcedScaled)
            _tween.SetUpdate(false);
    }

    Tween::TweenHandle _tween;
};

} // namespace QEV_Tutorials
