#pragma once
// The developer-menu toggle "Debug QEV" of the tagged logging: shown on while the Game channel
// is forced on; switching it on forces every channel on, switching it off puts every channel
// back on its default. Reached through QEVDebugExtensions::AddDebugToggleToHiddenMenu, which
// RegisterUiKitExtensions registers (kind Utility, priority 100).
// Stateless; main thread only.
namespace Engine {
class RectTransform;
}

namespace QEV::Utility {

class QEVDebugHiddenMenu {
public:
    static constexpr int Priority = 100;
    static constexpr const char* Label = "Debug QEV";

    // Adds the toggle to the developer menu's current button row.
    static void AddDebugToggleToHiddenMenu(Engine::RectTransform* row);
    // What the toggle writes: every channel forced on, or every channel on its default.
    static void SetAllChannels(bool on);
};

} // namespace QEV::Utility
