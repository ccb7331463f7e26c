#pragma once
// The template "Runner/Prefabs/WarningPanel": the ride's warning panel (shell/ui/WarningPanel),
// to be made under the ride's canvas.
namespace Game {

inline constexpr const char* RideWarningPanelPath = "Runner/Prefabs/WarningPanel";

void RegisterRideWarningPanelTemplate();

} // namespace Game
