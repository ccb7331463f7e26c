#pragma once
// Registers the developer-menu extensions that are built with the UI kit: the "Debug QEV" toggle
// (Utility, priority 100) and the "Unlock progress" toggle (Utility, priority 0). Called once at
// start-up; calling it again replaces the same entries.
namespace QEV {

void RegisterUiKitExtensions();

} // namespace QEV
