#pragma once
// MobileInputService: swipes with exactly one touch. Began takes the start position; Moved
// reports the touch's movement since the last frame when it is not zero; Ended ends the swipe
// (its end event is raised even when no touch was being followed). A second finger, or none,
// drops the touch being followed without an end event; stationary and cancelled touches change
// nothing.
#include "shell/input/InputService.h"

class MobileInputService final : public InputService {
public:
    void HandleInput() override;
};
