#pragma once
// QuitMenu: asks on the Escape (back) key whether to quit: a warning panel below the fade, as an
// ordered view, with the localised question; accept quits, cancel and a background tap close it,
// and Escape again closes it. Lives with its object.
#include "core/ui/WarningPanel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"

#include <string>

namespace QEV {

class QuitMenu : public Engine::Component {
public:
    std::string localizationKey { "quit_dialogue" };
    std::string defaultMessage { "Do you want to quit ?" };
    Engine::Handle<WarningPanel> panel;

    void ShowQuitDialogue();
    // Escape only.
    void ShowQuitDialogue(Engine::KeyCode key);
    void HideDialogue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(Engine::KeyCode key) { ShowQuitDialogue(key); }
};

namespace Linker {
class QuitMenu final : public QEV::QuitMenu {
};
} // namespace Linker

} // namespace QEV
