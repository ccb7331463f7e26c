#pragma once
// Wipe: the finger stands at one place and plays the wiping clip ("Wipe"); its tween is as long
// as that clip and SetUpdate decides its time base. It may follow a parent (SetParent). Made
// with std::make_shared (see ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "shell/tutorials/ClipTweenStep.h"

namespace QEV_Tutorials {

class Wipe final : public ClipTweenStep<Wipe> {
public:
    // A transform gives its position at this moment.
    explicit Wipe(Engine::Vector3 position);
    explicit Wipe(const Engine::Transform& position);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 cleanPosition {};
};

} // namespace QEV_Tutorials
