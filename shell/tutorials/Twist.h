#pragma once
// Twist: the finger stands at one place and plays the twist clip of a turning direction
// ("Twist_ClockWise" or "Twist_CounterClockWise"); its tween is as long as the twist clip and
// SetUpdate decides its time base. SetParent makes a transform the finger's parent and keeps the
// finger on the transform's position at every update (a pooled finger then lives only as long
// as that parent). Made with std::make_shared (see ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "shell/tutorials/ClipTweenStep.h"
#include "shell/tutorials/TutorialEnums.h"

namespace QEV_Tutorials {

class Twist final : public ClipTweenStep<Twist> {
public:
    // A transform gives its position at this moment.
    Twist(Engine::Vector3 position, RotationType rotationType);
    Twist(const Engine::Transform& position, RotationType rotationType);

    // The finger becomes the transform's child (now when it has its finger, else when it plays)
    // and follows its position.
    Twist& SetParent(Engine::Transform* parent);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 twistPosition {};
    RotationType rotationType { RotationType::ClockWise };
};

} // namespace QEV_Tutorials
