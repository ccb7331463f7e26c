/*
 * Offers one switch for all log channels, writing their modes through QEVDebugExtensions.
 */
#include "core/logging/QEVDebugHiddenMenu.h"

#include "core/logging/QEVDebug.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/ui/CanvasConstructor.h"
#include "core/utility/EnumNames.h"

namespace QEV::Utility {

void QEVDebugHiddenMenu::SetAllChannels(bool on)
{
    // Walks the enum's value table, so a new channel must be listed there to be switched.
    for (const auto& entry : EnumValues<QEVDebug>::values)
        QEVDebugExtensions::SetMode(entry.value, on ? QEVDebugExtensions::ForcedOn : QEVDebugExtensions::FollowDefault);
}

void QEVDebugHiddenMenu::AddDebugToggleToHiddenMenu(Engine::RectTransform* row)
{
    // Game alone decides the shown state; other channels may differ.
    bool on = QEVDebugExtensions::GetMode(QEVDebug::Game) == QEVDebugExtensions::ForcedOn;
    CanvasConstructor::AddToggle(row, Label, on, [](CanvasConstructor::ChangeToggle*, bool isOn) { SetAllChannels(isOn); });
}

} // namespace QEV::Utility
