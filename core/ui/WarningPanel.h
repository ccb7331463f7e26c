#pragma once
// WarningPanel: the framework's single message box on the service canvas (template
// "WarningPanel"). For now only the ready-made no-connection dialogue is offered, and it only
// writes its request to the log; the panel itself comes with the dialogue panels.
#include <string_view>

namespace QEV {

class WarningPanel {
public:
    WarningPanel() = delete;

    static constexpr const char* prefab_path = "WarningPanel";

    // The no-connection dialogue, above the fade when layer_above_fade, as an ordered view when
    // isOrderedView.
    static void ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
};

} // namespace QEV
