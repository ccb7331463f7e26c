#pragma once
// Drag: the finger, pressed down (the clip "Tap_Down_Idle"), moves along a path through points
// over the step's duration, with the path's type and mode (a resolution of 10); the step's
// waypoint callbacks hear each point reached. SetUpdate decides its time base. Points and
// transforms are read once, at construction: fewer than two points are refused there with
// std::invalid_argument, so no tween is ever made for them. Made with std::make_shared (see
// ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/PathCurve.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TweenHandle.h"
#include "shell/tutorials/TutorialPrimitiveBase.h"

#include <span>
#include <vector>

namespace QEV_Tutorials {

class Drag final : public TutorialPrimitiveBase<Drag> {
public:
    // duration: seconds (units per second when speed-based).
    Drag(std::vector<Engine::Vector3> points, float duration, Tween::PathType type, Tween::PathMode mode);
    Drag(std::span<Engine::Transform* const> points, float duration, Tween::PathType type, Tween::PathMode mode);
    Drag(const Engine::Transform& start, const Engine::Transform& end, float duration, Tween::PathType type,
        Tween::PathMode mode);
    Drag(Engine::Vector3 start, Engine::Vector3 end, float duration, Tween::PathType type, Tween::PathMode mode);

    void Kill() override;
    void Pause() override;
    void Complete() override;

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Tween::TweenHandle tween;
    std::vector<Engine::Vector3> dragPositions;
    Tween::PathType type { Tween::PathType::Linear };
    Tween::PathMode mode { Tween::PathMode::Ignore };
};

} // namespace QEV_Tutorials
