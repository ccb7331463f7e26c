#pragma once
// Tap: the finger taps on a place, once per loop of the clip "Tap" (or "Tap_Scaling", which
// grows the hand as it presses). Always in scaled game time. Follows a parent given to
// SetParent.
#include "platform/engine/Transform.h"
#include "shell/tutorials/ClipTweenStep.h"

namespace QEV_Tutorials {

class Tap final : public ClipTweenStep<Tap> {
public:
    Tap(Engine::Vector3 tapPosition, bool scaleWhileTap);
    // The transform's position now.
    Tap(const Engine::Transform& target, bool scaleWhileTap);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 _tapPosition;
    bool _scaleWhileTap;
};

} // namespace QEV_Tutorials
