#pragma once
// The gameplay's process-wide state (the controllers' static events and fields) goes back to its
// start on Engine::Reset, through one handler for the subsystem. A class with statics gets a
// ResetStatics() that this handler calls; a component with statics calls
// RegisterGameplayResetHandler() at their first use (its creation hook), as RegisterGameplay does.
namespace QEV {

// Registers the gameplay's reset handler with Engine::RegisterResetHandler; later calls do nothing.
void RegisterGameplayResetHandler();

} // namespace QEV
