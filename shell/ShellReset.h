#pragma once
// The game shell's process-wide state goes back to its start on Engine::Reset, through one
// handler for the subsystem.
namespace QEV {

// Registers the shell's reset handler with Engine::RegisterResetHandler; later calls do nothing.
void RegisterShellResetHandler();

} // namespace QEV
