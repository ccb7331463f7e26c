#pragma once
// Registers the gameplay: its reset handler, and the start-up hooks of its components as they
// come. Call it at start-up, after QEV::RegisterShell.
namespace QEV {

void RegisterGameplay();

} // namespace QEV
