#pragma once
// Zoom: the finger stands at one place and plays the spreading ("Zoom_In") or pinching
// ("Zoom_Out") clip; its tween is as long as the zoom clip and SetUpdate decides its time base.
// SetParent makes a transform the finger's parent, so the finger moves with it (a pooled finger
// then lives only as long as that parent). Made with std::make_shared (see ITutorialPrimitive).
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "shell/tutorials/ClipTweenStep.h"
#include "shell/tutorials/TutorialEnums.h"

namespace QEV_Tutorials {

class Zoom final : public ClipTweenStep<Zoom> {
public:
    // A transform gives its position at this moment.
    Zoom(Engine::Vector3 position, ZoomType type);
    Zoom(const Engine::Transform& position, ZoomType type);

    // The finger becomes the transform's child (now when it has its finger, else when it plays);
    // no follow callback.
    Zoom& SetParent(Engine::Transform* parent);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 tapPosition {};
    ZoomType type { ZoomType::In };
};

} // namespace QEV_Tutorials
