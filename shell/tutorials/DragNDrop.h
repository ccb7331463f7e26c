#pragma once
// DragNDrop: the finger presses down, drags along a path through points, and lets go. One
// sequence per play, looped and delayed as the step says:
// 1. press: "Tap_Down" then "Tap_Down_Idle" over the press clip's length;
// 2. drag: along the path over the step's duration, with its path type and mode (resolution
//    10), its speed-based flag and its ease; the step's waypoint callbacks hear each point
//    reached, and on arrival the finger plays "Tap_Up" then "Idle";
// 3. release: the press clip's length again.
// The start callbacks run as the press and as the drag start; the update callbacks on every
// frame of all three. Each finished loop restarts the press clip and runs the step-complete
// callbacks; the last one runs the completion callbacks. Killing the step (or playing it again)
// ends the sequence without completing it, so no completion callback runs then.
// Points and transforms are read once, at construction: fewer than two points are refused there
// with std::invalid_argument. Made with std::make_shared (see ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/PathCurve.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/SequenceHandle.h"
#include "shell/tutorials/TutorialPrimitiveBase.h"

#include <memory>
#include <span>
#include <vector>

namespace QEV_Tutorials {

class DragNDrop final : public TutorialPrimitiveBase<DragNDrop> {
public:
    // duration: seconds of the drag part (units per second when speed-based).
    DragNDrop(std::vector<Engine::Vector3> points, float duration, Tween::PathType type, Tween::PathMode mode);
    DragNDrop(std::span<Engine::Transform* const> points, float duration, Tween::PathType type,
        Tween::PathMode mode);
    DragNDrop(const Engine::Transform& start, const Engine::Transform& end, float duration, Tween::PathType type,
        Tween::PathMode mode);
    // A curved drag from start to end: CatmullRom, Full3D.
    DragNDrop(Engine::Vector3 start, Engine::Vector3 end, float duration);

    // Path settings for the next play.
    DragNDrop& SetPathType(Tween::PathType pathType);
    DragNDrop& SetPathMode(Tween::PathMode pathMode);

    void Kill() override;
    void Pause() override;
    void Complete() override;

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    void RestartPressClip();
    std::weak_ptr<DragNDrop> WeakSelf();

    std::vector<Engine::Vector3> wayPoints;
    Tween::PathType type { Tween::PathType::Linear };
    Tween::PathMode mode { Tween::PathMode::Ignore };
    Tween::SequenceHandle drag;
};

} // namespace QEV_Tutorials
