#pragma once
// The services' statics back to a fresh process on Engine::Reset: the ads manager (its manager,
// banner view, banner lifecycle, events and one-shot lists), the revenue levels, the remote
// configuration service and its adapter table. One reset handler does it; RegisterServices and
// the first use of each of those statics register it (once per process).
namespace QEV {

void RegisterServicesResetHandler();
void ResetServicesState();

} // namespace QEV
