#pragma once
// Shake: the finger shakes over a place, once per loop of the clip "Shake". Always in scaled game
// time. Follows a parent given to SetParent.
#include "platform/engine/Transform.h"
#include "shell/tutorials/ClipTweenStep.h"

namespace QEV_Tutorials {

class Shake final : public ClipTweenStep<Shake> {
public:
    explicit Shake(Engine::Vector3 shakePosition);
    // The transform's position now.
    explicit Shake(const Engine::Transform& target);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 shakePosition;
};

} // namespace QEV_Tutorials
