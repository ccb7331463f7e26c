#pragma once
// WarningPanelButtonClose: leaves the ride for the main menu with the default transition.
#include "shell/ui/UIButtonBase.h"

class WarningPanelButtonClose : public Game::Base::UI::UIButtonBase {
protected:
    void ButtonPressed() override;
};
