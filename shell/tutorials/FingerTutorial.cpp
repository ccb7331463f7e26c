/*
 * Runs a chain of steps by callbacks: the constructor wires each step's completion to AdvanceTo or
 * LoopStep, so once Play has started the first step the chain moves on by itself. The caller's
 * update callback has two sources, the playing step and the hide tween, and the public controls
 * end the hide tween before doing anything else with a step. Whether the finger may be touched
 * depends on _finger together with _fingerReleased: TakeFinger claims it, ReleaseFinger gives it
 * up, and HeldFinger answers null in between. The current step stays remembered after Hide, Pause
 * and Stop, which is what Show and NextStep continue from.
 */
#include "shell/tutorials/FingerTutorial.h"

#include "platform/tween/Library.h"
#include "shell/tutorials/FingerManager.h"
#include "shell/tutorials/FingerUtils.h"

#include <stdexcept>

namespace QEV_Tutorials {

namespace {

template <class F>
ITutorialPrimitive::Callback Guarded(const std::weak_ptr<FingerTutorial*>& token, F action)
{
    // The callback captures only the weak token, so a copy that a step still keeps does nothing
    // once the destructor has dropped the token. Locking keeps the small pointer cell alive, not
    // the tutorial itself.
    return ITutorialPrimitive::Callback([token, action] {
        if (auto self = token.lock())
            action(**self);
    });
}

} // namespace

FingerTutorial::FingerTutorial(std::vector<Step> steps)
    : _primitiveList(std::move(steps))
    , _token(std::make_shared<FingerTutorial*>(this))
{
    // Both checks come before a finger is requested: a constructor that throws runs no destructor,
    // so a finger taken earlier would stay occupied.
    if (_primitiveList.empty())
        throw std::invalid_argument("FingerTutorial: no steps");
    for (const Step& step : _primitiveList) {
        if (!step)
            throw std::invalid_argument("FingerTutorial: a step is null");
    }
    _firstPrimitive = _primitiveList.front();
    if (_primitiveList.size() >= 2)
        _lastPrimitive = _primitiveList.back();
    _finger = FingerManager::GetAvaliableFinger();
    for (const Step& step : _primitiveList)
        step->SetFinger(_finger.Get());
    LinkSteps();
}

FingerTutorial::FingerTutorial(Step step)
    : FingerTutorial(std::vector<Step> { std::move(step) })
{
}

FingerTutorial::~FingerTutorial()
{
    // Dropped first, so that a step callback set off by the kills below finds no tutorial to lock.
    _token.reset();
    KillHideTween();
    for (const Step& step : _primitiveList)
        step->Kill();
    ReleaseFinger();
}

void FingerTutorial::LinkSteps()
{
    const std::weak_ptr<FingerTutorial*> token = _token;
    // Cannot wrap around, because the constructor has refused an empty list before it calls this.
    const size_t last = _primitiveList.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        ITutorialPrimitive& step = *_primitiveList[i];
        // A step that starts takes over the update callback from the hide tween.
        step._OnStart(Guarded(token, [](FingerTutorial& self) { self.KillHideTween(); }));
        // With three steps, steps 0 and 1 advance to indices 1 and 2, and step 2 ends the pass
        // through LoopStep. The index is captured by value, since i changes after this.
        if (i < last)
            step._OnComplete(Guarded(token, [next = i + 1](FingerTutorial& self) { self.AdvanceTo(next); }));
        else
            step._OnComplete(Guarded(token, [](FingerTutorial& self) { self.LoopStep(); }));
    }
}

void FingerTutorial::Play()
{
    // Comes before the step plays, because a finished or stopped tutorial has given its finger
    // back and the steps may need to be told of another one.
    TakeFinger();
    KillHideTween();
    if (_activePrimitive)
        _activePrimitive->Kill();
    _activePrimitive = _firstPrimitive;
    _activePrimitive->Play();
    if (Finger* finger = HeldFinger())
        finger->Resume();
    _isPlaying = true;
}

void FingerTutorial::Hide()
{
    // Kills the current step but leaves _activePrimitive set, so that Show can start the same step
    // again.
    HideFingerAndKillActive();
    StartHideTween();
    _isPlaying = false;
}

void FingerTutorial::Show()
{
    KillHideTween();
    if (!_activePrimitive)
        return;
    TakeFinger();
    if (Finger* finger = HeldFinger()) {
        // A paused tutorial froze the clip: shown again, it plays.
        finger->Resume();
        finger->Show();
    }
    _activePrimitive->Play();
    _isPlaying = true;
}

void FingerTutorial::NextStep()
{
    KillHideTween();
    if (!_activePrimitive)
        return;
    TakeFinger();
    // Nothing may follow this call that relies on the old state: the completion callback added in
    // LinkSteps changes the current step, or ends the tutorial and runs the caller's completion
    // callbacks.
    _activePrimitive->Complete();
}

void FingerTutorial::Pause()
{
    KillHideTween();
    if (_activePrimitive)
        _activePrimitive->Pause();
    if (Finger* finger = HeldFinger())
        finger->Pause();
    _isPlaying = false;
}

void FingerTutorial::Stop()
{
    KillHideTween();
    // Kill, unlike Complete, runs no completion callbacks, so the chain does not move on while it
    // is being stopped.
    for (const Step& step : _primitiveList)
        step->Kill();
    ReleaseFinger();
    _isPlaying = false;
}

FingerTutorial& FingerTutorial::SetLoops(int passes)
{
    _loops = passes;
    return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Callback callback)
{
    _OnCompleteCallbacks.push_back(std::move(callback));
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Callback callback)
{
    // The steps get their copies before the member takes the callback by move; the other way round
    // they would receive a moved-from one. The hide tween reads the member.
    for (const Step& step : _primitiveList)
        step->_OnUpdate(callback);
    _onUpdateCallback = std::move(callback);
    return *this;
}

FingerTutorial& FingerTutorial::OnStepComplete(Callback) { return *this; }

void FingerTutorial::AdvanceTo(size_t index)
{
    // Must run before the index is applied, since it kills whatever _activePrimitive points to,
    // here the step that has just completed.
    HideFingerAndKillActive();
    _activePrimitive = _primitiveList[index];
    _activePrimitive->Play();
    // Made after the step's tween, so that in the frame the step starts, its start ends the hide
    // tween before the hide tween's turn: the update callback runs once in every frame.
    StartHideTween();
}

void FingerTutorial::LoopStep()
{
    // With _loops at 3, the first two passes leave 2 and 1 and start again, and the third leaves 0
    // and ends. Values of 1, 0 or less end after the first pass. A new pass starts without hiding
    // the finger in between.
    --_loops;
    if (_loops > 0) {
        _activePrimitive = _firstPrimitive;
        _activePrimitive->Play();
        return;
    }
    if (_activePrimitive)
        _activePrimitive->Kill();
    KillHideTween();
    ReleaseFinger();
    _isPlaying = false;
    // Last: a callback may play the tutorial again, or end it.
    const size_t count = _OnCompleteCallbacks.size();
    // The count is fixed beforehand, so a callback added during the loop waits for the next
    // completion. Each callback is copied out because such an addition may reallocate the list
    // under the one that is running.
    for (size_t i = 0; i < count; ++i) {
        const Callback callback = _OnCompleteCallbacks[i];
        if (callback && callback.IsAlive())
            callback();
    }
}

void FingerTutorial::HideFingerAndKillActive()
{
    KillHideTween();
    if (Finger* finger = HeldFinger())
        finger->Hide();
    if (_activePrimitive)
        _activePrimitive->Kill();
}

void FingerTutorial::StartHideTween()
{
    KillHideTween();
    // Linked to the finger, so that it ends with the finger's scene.
    Finger* finger = HeldFinger();
    // The tweened value is thrown away; only the per-frame update matters. Without a finger the
    // tween is linked to nothing and runs until KillHideTween ends it.
    _hideFingerTween = finger
        ? Tween::Library::Value(Tween::TweenTarget(*finger), 0.0f, 1.0f, FingerUtils::INFINITY_LENGTH, [](float) { })
        : Tween::Library::Value(0.0f, 1.0f, FingerUtils::INFINITY_LENGTH, [](float) { });
    _hideFingerTween.SetEase(Tween::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(false)
        .OnUpdate([token = std::weak_ptr<FingerTutorial*>(_token)] {
            auto self = token.lock();
            if (!self)
                return;
            // Copied, because the callback may set a new update callback and so replace the member
            // while it runs.
            const Callback callback = (*self)->_onUpdateCallback;
            if (callback && callback.IsAlive())
                callback();
        });
}

void FingerTutorial::KillHideTween()
{
    FingerUtils::KillAndClear(_hideFingerTween);
    // KillAndClear works on a copy of the handle, so the member has to be emptied here.
    _hideFingerTween = {};
}

void FingerTutorial::TakeFinger()
{
    // Three cases: a living finger still held is kept, a released one that is still free is
    // occupied again, and otherwise the pool supplies another. If this tutorial completes and a
    // second one takes its finger, a later Play here finds it occupied and moves every step to a
    // different finger.
    Finger* finger = _finger.Get();
    if (finger && !finger->IsDying()) {
        if (!_fingerReleased)
            return;
        if (finger->isAvaliable()) {
            finger->Occupy();
            _fingerReleased = false;
            return;
        }
    }
    // Handed to another tutorial, or destroyed with its scene.
    finger = FingerManager::GetAvaliableFinger();
    _finger = finger;
    _fingerReleased = false;
    for (const Step& step : _primitiveList)
        step->SetFinger(finger);
}

void FingerTutorial::ReleaseFinger()
{
    // Releasing twice is harmless to others: the second call gets null from HeldFinger, so a
    // finger that meanwhile belongs to another tutorial is not taken from it.
    if (Finger* finger = HeldFinger())
        finger->Release();
    _fingerReleased = true;
}

Finger* FingerTutorial::HeldFinger() const
{
    return _fingerReleased ? nullptr : _finger.Get();
}

} // namespace QEV_Tutorials
