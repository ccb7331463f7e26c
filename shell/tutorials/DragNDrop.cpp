/*
 * Builds a press, a drag and a release as three tweens in one sequence, so that loops and delay
 * apply to the whole gesture. The tweens report back through callbacks that look the step up again
 * each time, while the finger's clips are switched at fixed moments: the press clip when a play or
 * loop begins, the lifting clip when the path arrives. Kill and Complete act on the sequence, and
 * CreateTweens replaces it on each play.
 */
#include "shell/tutorials/DragNDrop.h"

#include "platform/tween/Library.h"
#include "platform/tween/MoveTweens.h"
#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/FingerUtils.h"
#include "shell/tutorials/GestureStepHelpers.h"

namespace QEV_Tutorials {

DragNDrop::DragNDrop(std::vector<Engine::Vector3> points, float duration, Tween::PathType type, Tween::PathMode mode)
    : wayPoints(GestureStep::PathPoints(std::move(points), "DragNDrop"))
    , type(type)
    , mode(mode)
{
    _duration = duration;
    // The list belongs to this step, so the callback never outlives it.
    OnStepComplete(Callback([this] { RestartPressClip(); }));
}

DragNDrop::DragNDrop(std::span<Engine::Transform* const> points, float duration, Tween::PathType type,
    Tween::PathMode mode)
    : DragNDrop(GestureStep::PathPoints(points, "DragNDrop"), duration, type, mode)
{
}

DragNDrop::DragNDrop(const Engine::Transform& start, const Engine::Transform& end, float duration,
    Tween::PathType type, Tween::PathMode mode)
    : DragNDrop(std::vector<Engine::Vector3> { start.position(), end.position() }, duration, type, mode)
{
}

DragNDrop::DragNDrop(Engine::Vector3 start, Engine::Vector3 end, float duration)
    : DragNDrop(std::vector<Engine::Vector3> { start, end }, duration, Tween::PathType::CatmullRom,
          Tween::PathMode::Full3D)
{
}

DragNDrop& DragNDrop::SetPathType(Tween::PathType pathType)
{
    type = pathType;
    return *this;
}

DragNDrop& DragNDrop::SetPathMode(Tween::PathMode pathMode)
{
    mode = pathMode;
    return *this;
}

void DragNDrop::Kill() { drag.Kill(false); }

void DragNDrop::Pause()
{
    if (Finger* finger = _finger.Get())
        finger->Pause();
    drag.Pause();
}

// Killing the sequence leaves its own completion handler unrun, so the callbacks are started here
// and run once.
void DragNDrop::Complete()
{
    Kill();
    StartCallbacks(_onCompleteCallbacks);
}

// Serves both the first play, through DefineAnimation, and later loops, through the step-complete
// callback the constructor adds.
void DragNDrop::RestartPressClip()
{
    if (Finger* finger = _finger.Get())
        finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
}

// Throws std::bad_weak_ptr when no shared_ptr owns the step, so the step cannot be played from the
// stack or a plain new.
std::weak_ptr<DragNDrop> DragNDrop::WeakSelf() { return std::static_pointer_cast<DragNDrop>(shared_from_this()); }

void DragNDrop::DefineAnimation()
{
    TutorialPrimitiveBase::DefineAnimation();
    if (GestureStep::FingerOrReport(_finger, "DragNDrop"))
        RestartPressClip();
}

void DragNDrop::CreateTweens()
{
    TutorialPrimitiveBase::CreateTweens();
    Finger* finger = _finger.Get();
    if (finger)
        finger->GetTransform()->SetPosition(wayPoints.front());
    // Done even when the finger is gone, so a replay never leaves the old sequence running.
    drag.Kill(false);
    if (!finger)
        return;

    // The tween callbacks hold the step weakly: a strong pointer would let a running sequence keep
    // a dropped step alive, and a plain this could dangle.
    const std::weak_ptr<DragNDrop> weak = WeakSelf();
    auto runUpdates = [weak] {
        if (auto self = weak.lock())
            StartCallbacks(self->_onUpdateCallbacks);
    };
    auto runStarts = [weak] {
        if (auto self = weak.lock())
            self->RunStart();
    };

    // Moves nothing and only fills the time of the press clip. It is set to scaled time, while the
    // path below takes the step's own choice.
    const Tween::TweenHandle press = GestureStep::TimingTween(*finger, FingerUtils::TAP_DOWN_ANIM_LENGTH)
                                         .SetUpdate(false)
                                         .OnStart(runStarts)
                                         .OnUpdate(runUpdates);
    const Tween::TweenHandle path = Tween::MoveTweens::Path(*finger->GetTransform(), wayPoints, _duration, type, mode, 10)
                                        .SetSpeedBased(_speedBased)
                                        .SetEase(_ease)
                                        .SetUpdate(_unscaledTime)
                                        .OnStart(runStarts)
                                        .OnPause([weak] {
                                            if (auto self = weak.lock())
                                                StartCallbacks(self->_onPauseCallbacks);
                                        })
                                        .OnUpdate(runUpdates)
                                        .OnWaypointChange([weak](int index) {
                                            if (auto self = weak.lock())
                                                self->RunWaypoint(index);
                                        })
                                        .OnComplete([weak] {
                                            // The step or its finger may be gone on arrival; both
                                            // cases leave hand null and skip the clip.
                                            auto self = weak.lock();
                                            if (Finger* hand = self ? self->_finger.Get() : nullptr)
                                                hand->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false);
                                        });
    // Gives the lifting clip, started when the path completed, time to show before the loop ends.
    const Tween::TweenHandle release = GestureStep::TimingTween(*finger, FingerUtils::TAP_DOWN_ANIM_LENGTH)
                                           .SetUpdate(false)
                                           .OnUpdate(runUpdates);

    drag = Tween::Library::Sequence();
    drag.Append(press).Append(path).Append(release);
    // Loops and delay are set here and not on the parts, so the parts repeat together. With _loops
    // at 2 the order is press, drag, release, press, drag, release: the step-complete callbacks
    // run twice and the completion callbacks once.
    drag.SetLoops(_loops, _loopType)
        .SetDelay(_delay)
        .OnStepComplete([weak] {
            if (auto self = weak.lock())
                StartCallbacks(self->_onStepCompleteCallbacks);
        })
        .OnComplete([weak] {
            if (auto self = weak.lock())
                StartCallbacks(self->_onCompleteCallbacks);
        });
}

} // namespace QEV_Tutorials
