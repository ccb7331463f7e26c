#pragma once
// Circle: the finger stands at one place and draws a circle, clockwise or counter-clockwise
// ("Circle_ClockWise", "Circle_CounterClockWise"); its tween is as long as the circle clip and
// always runs in scaled time. Made with std::make_shared (see ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "shell/tutorials/ClipTweenStep.h"
#include "shell/tutorials/TutorialEnums.h"

namespace QEV_Tutorials {

class Circle final : public ClipTweenStep<Circle> {
public:
    // A transform gives its position at this moment.
    Circle(Engine::Vector3 position, RotationType direction);
    Circle(const Engine::Transform& position, RotationType direction);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 _position {};
    RotationType _direction { RotationType::ClockWise };
};

} // namespace QEV_Tutorials
