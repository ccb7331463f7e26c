#pragma once
// FingerTutorial: one hint finger that shows a chain of gesture steps, one after the other, and
// repeats the chain a number of passes. Between two steps the finger is hidden and reappears at
// the next step's place when that step's tween starts. It can be hidden (an endless "hide
// tween" keeps the update callback running while nothing is shown, so that a caller watching
// input there can show it again), shown (the current step from its start), paused, advanced and
// stopped.
//
// The finger comes from FingerManager's pool at construction and goes back to it when the
// tutorial completes or stops; a later Play, Show or NextStep takes it again, or another free
// finger when it was handed out meanwhile (or destroyed), so two tutorials never drive one
// finger. The update callback runs once per frame: the hide tween ends when a step's tween
// starts. Callback lists run in order of addition; a throwing callback stops its list.
//
// The tutorial adds callbacks to its steps; they hold it weakly, so a step that outlives its
// tutorial calls nothing of it. Destroying the tutorial kills its steps and hands its finger
// back. Main thread only.
#include "platform/engine/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "shell/tutorials/Finger.h"
#include "shell/tutorials/ITutorialPrimitive.h"

#include <memory>
#include <vector>

namespace QEV_Tutorials {

class FingerTutorial {
public:
    using Callback = ITutorialPrimitive::Callback;
    using Step = std::shared_ptr<ITutorialPrimitive>;

    // Takes a finger from the pool and gives it to every step; does not start. An empty list,
    // or a null step, throws std::invalid_argument.
    explicit FingerTutorial(std::vector<Step> steps);
    explicit FingerTutorial(Step step);
    ~FingerTutorial();
    FingerTutorial(const FingerTutorial&) = delete;
    FingerTutorial& operator=(const FingerTutorial&) = delete;

    // From the first step, the finger's clip running.
    void Play();
    // Hides the finger and kills the current step; the hide tween keeps the update callback
    // running.
    void Hide();
    // The current step again from its start, the finger shown and its clip running. Nothing
    // without a current step.
    void Show();
    // Completes the current step at once, which moves on to the next step (or the next pass).
    void NextStep();
    // Freezes the finger's clip and pauses the current step.
    void Pause();
    // Kills every step and hands the finger back to the pool; no completion callback runs.
    void Stop();

    // Passes through the steps (1, 0 or less: one pass).
    FingerTutorial& SetLoops(int passes);
    // Runs once when the last pass is over.
    FingerTutorial& OnComplete(Callback callback);
    // Runs every frame while a step plays, and while hidden.
    FingerTutorial& OnUpdate(Callback callback);
    // Accepted and ignored.
    FingerTutorial& OnStepComplete(Callback callback);

    // The finger (null when none could be made).
    Finger* GetFinger() const { return _finger.Get(); }
    bool IsPlaying() const { return _isPlaying; }

private:
    using Token = std::shared_ptr<FingerTutorial*>;

    void LinkSteps();
    // The next step after a step completed: hide, then play it.
    void AdvanceTo(size_t index);
    // After the last step: the next pass, or the end.
    void LoopStep();
    void HideFingerAndKillActive();
    void StartHideTween();
    void KillHideTween();
    // Makes sure the tutorial holds a finger that no one else uses.
    void TakeFinger();
    void ReleaseFinger();
    // The finger while this tutorial holds it, else null.
    Finger* HeldFinger() const;

    std::vector<Callback> _OnCompleteCallbacks;
    int _loops { 1 };
    Engine::Handle<Finger> _finger;
    bool _fingerReleased { false };
    Step _activePrimitive;
    Step _firstPrimitive;
    // The last step, kept only when there are two or more.
    Step _lastPrimitive;
    bool _isPlaying { false };
    Tween::TweenHandle _hideFingerTween;
    Callback _onUpdateCallback;
    std::vector<Step> _primitiveList;
    // Weakly held by the callbacks given to the steps and tweens.
    Token _token;
};

} // namespace QEV_Tutorials
