#pragma once
// ITutorialPrimitive: how a finger tutorial drives one gesture step (tap, swipe, drag, ...).
// Steps are shared objects (std::shared_ptr): their tweens hold them weakly, so a step that is
// gone never gets a callback. Callbacks take no arguments. Main thread only.
#include "core/utility/Delegate.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"

#include <memory>

namespace QEV_Tutorials {

class Finger;

class ITutorialPrimitive : public std::enable_shared_from_this<ITutorialPrimitive> {
public:
    using Callback = QEV::Delegate<void()>;

    virtual ~ITutorialPrimitive() = default;

    virtual void Play() = 0;
    // Ends the step's tweens without completion.
    virtual void Kill() = 0;
    virtual void Pause() = 0;
    // Ends the step's tweens and runs its completion callbacks.
    virtual void Complete() = 0;
    virtual void SetFinger(Finger* finger) = 0;
    virtual void _OnStart(Callback callback) = 0;
    virtual void _OnComplete(Callback callback) = 0;
    virtual void _OnUpdate(Callback callback) = 0;
    virtual void _SetDelay(float seconds) = 0;
    virtual void _SetLoops(int cycles, Tween::LoopType loopType) = 0;
    virtual void _SetSpeedBase(bool speedBased) = 0;
    virtual void _SetEase(Tween::Ease ease) = 0;
    virtual void _SetUpdate(bool unscaledTime) = 0;
};

} // namespace QEV_Tutorials
