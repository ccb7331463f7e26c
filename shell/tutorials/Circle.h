#pragma once
// Circle: the finger stands at one place and draws a circle, clockwise or counter-clockwise
// ("Circle_ClockWise", "Circle_CounterClockWise"); its tween is as long as the circle clip and
// always runs in scaled time. Made with std::make_shared (see ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/TweenHandle.h"
#include "shell/tutorials/TutorialEnums.h"
#include "shell/tutorials/TutorialPrimitiveBase.h"

namespace QEV_Tutorials {

class Circle final : public TutorialPrimitiveBase<Circle> {
public:
    // A transform gives its position at this moment.
    Circle(Engine::Vector3 position, RotationType direction);
    Circle(const Engine::Transform& position, RotationType direction);

    void Kill() override;
    void Pause() override;
    void Complete() override;

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Tween::TweenHandle _tween;
    Engine::Vector3 _position {};
    RotationType _direction { RotationType::ClockWise };
};

} // namespace QEV_Tutorials
