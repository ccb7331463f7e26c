#pragma once
// SettingsPanel: a DialoguePanel whose visibility event is also offered as OnSettingsShown.
// Lives with its object.
#include "core/ui/DialoguePanel.h"

namespace QEV {

class SettingsPanel : public DialoguePanel {
public:
    PlainEvent<void(bool)>& OnSettingsShown() { return OnVisibleChanged; }
    // A marker for the scene's editor; no effect at run time.
    bool settings_marker { false };
};

namespace Linker {
// Scenes place this one; it is a DialoguePanel directly.
class SettingsPanel final : public QEV::DialoguePanel {
};
} // namespace Linker

} // namespace QEV
