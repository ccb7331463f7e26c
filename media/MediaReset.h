#pragma once
// Media's statics back to a fresh process on Engine::Reset: the audio controller's groups and
// gate, and the sound lookup. One reset handler does it; RegisterMedia and the audio controller's
// first use register it (once per process).
namespace QEV {

void RegisterMediaResetHandler();
void ResetMediaState();

} // namespace QEV
