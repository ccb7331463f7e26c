#pragma once
// SOmobileFX_MoveBy: moves its object by `moveby` units per second of scaled time, along its own
// axes, every frame.
#include "shell/effects/SOmobileFX_Abstract.h"

class SOmobileFX_MoveBy : public SOmobileFX_Abstract {
public:
    Engine::Vector3 moveby {};

    void OnFrame() override;
};
