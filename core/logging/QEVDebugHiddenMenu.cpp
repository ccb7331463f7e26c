#include "core/logging/QEVDebugHiddenMenu.h"

#include "core/logging/QEVDebug.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/ui/CanvasConstructor.h"
#include "core/utility/EnumNames.h"

#include <cstddef>

namespace QEV::Utility {

void QEVDebugHiddenMenu::SetAllChannels(bool on)
{
    for (const auto& entry : EnumValues<QEVDebug>::values) {
        if (on) {
            QEVDebugExtensions::SetEnabled(entry.value, true);
        } else {
            auto index = static_cast<std::size_t>(entry.value);
            if (index < QEVDebugExtensions::debugMode.size())
                QEVDebugExtensions::debugMode[index] = QEVDebugExtensions::FollowDefault;
        }
    }
}

void QEVDebugHiddenMenu::AddDebugToggleToHiddenMenu(Engine::RectTransform* row)
{
    bool on = QEVDebugExtensions::debugMode[static_cast<std::size_t>(QEVDebug::Game)] == QEVDebugExtensions::ForcedOn;
    CanvasConstructor::AddToggle(row, Label, on, [](CanvasConstructor::ChangeToggle*, bool isOn) { SetAllChannels(isOn); });
}

} // namespace QEV::Utility
