#pragma once
// The framework's own statics back to a fresh process on Engine::Reset: the settings records and
// the start-up switch, the log channel modes, the start-up hook table, the developer-menu
// extensions, the pause event, the tweens a pause stopped, the next-frame queue, the scene
// loader with its offers, the fade receivers, the analytics dispatcher and the ads flags. One reset
// handler does it all; RegisterCore and the first use of each of those statics register it
// (once per process, never from a static initialiser), so no test leaves state behind.
namespace QEV {

// Registers ResetCoreState with Engine::RegisterResetHandler; later calls do nothing.
void RegisterCoreResetHandler();

// What the handler does. Main thread, with no worker logging or queueing.
void ResetCoreState();

} // namespace QEV
