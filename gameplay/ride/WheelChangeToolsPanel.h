#pragma once
// WheelChangeToolsPanel: the wheel change's sliding tool panel (scene component). It slides as
// every game panel does; the close-up positions are scene data that no code reads.
#include "platform/engine/Vector.h"
#include "shell/ui/UIPanelBase.h"

namespace DorloBus::Runner {

class WheelChangeToolsPanel : public Game::Base::UI::UIPanelBase {
public:
    Engine::Vector2 _closeUpShownPos {};
    Engine::Vector2 _closeUpHidePos {};

protected:
    void PanelStartShowing() override { }
    void PanelShown() override { }
    void PanelHidden() override { }
};

} // namespace DorloBus::Runner
