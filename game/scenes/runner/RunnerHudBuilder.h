#pragma once
// Builds the ride's on-screen layer: the event system, the controls' canvas with the two strip
// buttons and the gas-station button, the ride's warning panel and the full-screen fade.
#include "gameplay/ride/BusMovement.h"
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/RunnerCanvas.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Game::RunnerScene {

struct HudParts {
    DorloBus::Runner::RunnerCanvas* canvas { nullptr };
    DorloBus::Runner::GasStationButton* gasStationButton { nullptr };
    UI::Button* upButton { nullptr };
    UI::Button* downButton { nullptr };
    UI::Image* fade { nullptr };
};

HudParts BuildHud(Engine::Scene& scene, DorloBus::Runner::BusMovement& bus);

} // namespace Game::RunnerScene
