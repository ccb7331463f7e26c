#pragma once
// The template "WarningPanel": the framework's message box (core/ui/WarningPanel).
namespace Game {

void RegisterWarningPanelTemplate();

} // namespace Game
