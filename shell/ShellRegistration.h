#pragma once
// Registers the game shell: the scene offer classes that the scene loader makes by itself when it
// builds its offer list, and the finger pool's start-up hooks. Call it at start-up, after QEV::RegisterCore (an engine reset clears
// the offer table).
namespace QEV {

void RegisterShell();

} // namespace QEV
