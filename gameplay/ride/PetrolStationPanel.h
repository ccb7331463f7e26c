#pragma once
// PetrolStationPanel: the gas station's sliding hint panel (scene component). It slides as every
// game panel does and adds nothing of its own.
#include "shell/ui/UIPanelBase.h"

namespace DorloBus::Runner {

class PetrolStationPanel : public Game::Base::UI::UIPanelBase {
protected:
    void PanelStartShowing() override { }
    void PanelShown() override { }
    void PanelHidden() override { }
};

} // namespace DorloBus::Runner
