#pragma once
// TapNHold: the finger presses on a place and holds: the clip "Tap_Down" once, then
// "Tap_Down_Idle" looping, started again at every finished loop. A loop lasts the hold duration
// (a negative duration holds for FingerUtils::INFINITY_LENGTH). The step's SetUpdate decides its
// time base. Follows a parent given to SetParent.
#include "platform/engine/Transform.h"
#include "shell/tutorials/ClipTweenStep.h"

namespace QEV_Tutorials {

class TapNHold final : public ClipTweenStep<TapNHold> {
public:
    TapNHold(Engine::Vector3 tapPosition, float duration);
    // The transform's position now.
    TapNHold(const Engine::Transform& target, float duration);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    void PressAndHold();

    Engine::Vector3 tapPosition;
};

} // namespace QEV_Tutorials
