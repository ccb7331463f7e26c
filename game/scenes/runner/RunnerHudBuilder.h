#pragma once
// Builds the ride's on-screen layer: the event system, the controls' canvas with the two strip
// buttons, the gas-station button and the fuel gauge, the ride's warning panel and the
// full-screen fade.
#include "gameplay/ride/BusMovement.h"
#include "gameplay/ride/FuelGUI.h"
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/RunnerCanvas.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <string>

namespace Game::RunnerScene {

struct HudParts {
    DorloBus::Runner::RunnerCanvas* canvas { nullptr };
    DorloBus::Runner::GasStationButton* gasStationButton { nullptr };
    UI::Button* upButton { nullptr };
    UI::Button* downButton { nullptr };
    UI::Image* fade { nullptr };
    FuelGUI* fuelGauge { nullptr };
};

// A fuel slider placed by its centre, in pixels from the given corner of the screen: a dark
// background, a fill image stretched over it, full at first.
UI::Slider* AddFuelSlider(const std::string& name, Engine::Transform* parent, Engine::Vector2 corner, Engine::Vector2 centre,
    Engine::Vector2 size);

HudParts BuildHud(Engine::Scene& scene, DorloBus::Runner::BusMovement& bus);

} // namespace Game::RunnerScene
