/*
 * Builds a toggle that starts at the current value of QEVSettings::isUnlockedProgress and writes
 * each change straight back to that flag.
 */
#include "core/services/QEVSettingsHiddenMenu.h"

#include "core/services/QEVSettings.h"
#include "core/ui/CanvasConstructor.h"

namespace QEV {

void QEVSettingsHiddenMenu::AddUnlockProgressToHiddenMenu(Engine::RectTransform* row)
{
    CanvasConstructor::AddToggle(row, Label, QEVSettings::isUnlockedProgress,
        [](CanvasConstructor::ChangeToggle*, bool isOn) { QEVSettings::isUnlockedProgress = isOn; });
}

} // namespace QEV
