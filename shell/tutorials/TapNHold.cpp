#include "shell/tutorials/TapNHold.h"

namespace QEV_Tutorials {

TapNHold::TapNHold(Engine::Vector3 tapPosition, float duration)
    : tapPosition(tapPosition)
{
    _duration = duration < 0.0f ? FingerUtils::INFINITY_LENGTH : duration;
    _isParentAvaliable = true;
    // The press again at every finished loop. The list belongs to this step and runs only while
    // the step is held by its tween's callback, so the step outlives the call.
    _onStepCompleteCallbacks.push_back(Callback([this] { PressAndHold(); }));
}

TapNHold::TapNHold(const Engine::Transform& target, float duration)
    : TapNHold(target.position(), duration)
{
}

void TapNHold::DefineAnimation()
{
    ClipTweenStep::DefineAnimation();
    PressAndHold();
}

void TapNHold::CreateTweens()
{
    ClipTweenStep::CreateTweens();
    StartClipTween(tapPosition, _duration, TimeMode::FromSettings);
}

void TapNHold::PressAndHold()
{
    if (Finger* finger = _finger.Get())
        finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
}

} // namespace QEV_Tutorials
