#pragma once
// PauseButton sets the user pause to its scene-set `pause`; PauseToggleButton toggles it.
// Both live with their objects.
#include "core/ui/ButtonClickHandler.h"

namespace QEV {

class PauseButton : public ButtonClickHandler {
public:
    bool pause { true };
    void OnButtonClick() override;
};

class PauseToggleButton : public ButtonClickHandler {
public:
    void OnButtonClick() override;
};

} // namespace QEV
