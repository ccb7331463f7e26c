#pragma once
// EditorInputService: swipes with the left mouse button. The press frame only takes the start
// position; every later frame the button is held reports the movement since the frame before,
// a zero movement included; the release ends the swipe.
#include "shell/input/InputService.h"

class EditorInputService final : public InputService {
public:
    void HandleInput() override;
};
