#pragma once
// SOmobileFX_Rotate: turns its object by `rotation` degrees per second of scaled time, about its
// own axes, every frame.
#include "shell/effects/SOmobileFX_Abstract.h"

class SOmobileFX_Rotate : public SOmobileFX_Abstract {
public:
    Engine::Vector3 rotation {};

    void OnFrame() override;
};
