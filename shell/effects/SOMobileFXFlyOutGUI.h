#pragma once
// SOMobileFXFlyOutGUI: a label that flies out. Its own animation calls FlyOutEnded at its end,
// which plays the animation of `animatedObject` and destroys this object 2 s (scaled) later.
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "shell/effects/SOmobileFX_Abstract.h"

class SOMobileFXFlyOutGUI : public SOmobileFX_Abstract {
public:
    Engine::Handle<Engine::SceneObject> animatedObject;

    static constexpr float DestroyDelay { 2.0f };

    void FlyOutEnded();
};
