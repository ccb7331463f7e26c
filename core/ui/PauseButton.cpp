/*
 * Passes button clicks to PauseManager, as a fixed state or a toggle.
 */
#include "core/ui/PauseButton.h"

#include "core/services/PauseManager.h"

namespace QEV {

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

} // namespace QEV
