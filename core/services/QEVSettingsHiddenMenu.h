#pragma once
// The developer-menu toggle "Unlock progress" of the framework settings: it shows and sets
// QEVSettings::isUnlockedProgress. Reached through QEVSettings::AddUnlockProgressToHiddenMenu,
// which RegisterUiKitExtensions registers (kind Utility, priority 0). Stateless; main thread only.
namespace Engine {
class RectTransform;
}

namespace QEV {

class QEVSettingsHiddenMenu {
public:
    static constexpr int Priority = 0;
    static constexpr const char* Label = "Unlock progress";

    // Adds the toggle to the developer menu's current button row.
    static void AddUnlockProgressToHiddenMenu(Engine::RectTransform* row);
};

} // namespace QEV
