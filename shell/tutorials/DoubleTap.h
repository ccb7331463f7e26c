#pragma once
// DoubleTap: the finger taps twice on a place, once per loop of the clip "Double_Tap". Always in
// scaled game time. Follows a transform given to SetParent.
#include "platform/engine/Transform.h"
#include "shell/tutorials/ClipTweenStep.h"

namespace QEV_Tutorials {

class DoubleTap final : public ClipTweenStep<DoubleTap> {
public:
    // scaleWhileTap is kept for callers; the clip is the same either way.
    DoubleTap(Engine::Vector3 tapPosition, bool scaleWhileTap);
    // The transform's position now.
    DoubleTap(const Engine::Transform& target, bool scaleWhileTap);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 tapPosition;
    bool scaleWhileTap;
};

} // namespace QEV_Tutorials
