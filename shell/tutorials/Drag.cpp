/*
 * Moves a pressed finger along a path with one tween that carries both the motion and the step's
 * timing. The constructors turn each form of input into one list of world points, which
 * CreateTweens hands to the path tween. Ending that tween runs no completion callbacks, so
 * Complete kills it and then runs them itself.
 */
#include "shell/tutorials/Drag.h"

#include "platform/tween/MoveTweens.h"
#include "shell/tutorials/FingerAnimations.h"
#include "shell/tutorials/GestureStepHelpers.h"

namespace QEV_Tutorials {

Drag::Drag(std::vector<Engine::Vector3> points, float duration, Tween::PathType type, Tween::PathMode mode)
    : dragPositions(GestureStep::PathPoints(std::move(points), "Drag"))
    , type(type)
    , mode(mode)
{
    _duration = duration;
}

Drag::Drag(std::span<Engine::Transform* const> points, float duration, Tween::PathType type, Tween::PathMode mode)
    : dragPositions(GestureStep::PathPoints(points, "Drag"))
    , type(type)
    , mode(mode)
{
    _duration = duration;
}

Drag::Drag(const Engine::Transform& start, const Engine::Transform& end, float duration, Tween::PathType type,
    Tween::PathMode mode)
    : Drag(std::vector<Engine::Vector3> { start.position(), end.position() }, duration, type, mode)
{
}

Drag::Drag(Engine::Vector3 start, Engine::Vector3 end, float duration, Tween::PathType type, Tween::PathMode mode)
    : Drag(std::vector<Engine::Vector3> { start, end }, duration, type, mode)
{
}

void Drag::Kill() { tween.Kill(false); }

void Drag::Pause()
{
    if (Finger* finger = _finger.Get())
        finger->Pause();
}

void Drag::Complete()
{
    Kill();
    StartCallbacks(_onCompleteCallbacks);
}

void Drag::DefineAnimation()
{
    TutorialPrimitiveBase::DefineAnimation();
    if (Finger* finger = GestureStep::FingerOrReport(_finger, "Drag"))
        finger->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true);
}

void Drag::CreateTweens()
{
    TutorialPrimitiveBase::CreateTweens();
    Finger* finger = _finger.Get();
    // The constructors let no list of fewer than two points through, so front() has an element.
    if (finger)
        finger->GetTransform()->SetPosition(dragPositions.front());
    // The previous play's tween must end before a new one starts, or two paths would move the same
    // transform.
    tween.Kill(false);
    if (!finger)
        return;
    tween = Tween::MoveTweens::Path(*finger->GetTransform(), dragPositions, _duration, type, mode, 10).SetAs(tParams());
}

} // namespace QEV_Tutorials
