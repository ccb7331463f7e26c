/*
 * Toggles a single quit question with Escape, listening only while the component is enabled. The
 * panel handle remembers the question on screen, so a second press closes it instead of stacking
 * another.
 */
#include "core/ui/QuitMenu.h"

#include "core/localization/LocalizationManager.h"
#include "core/ui/KeyListener.h"
#include "platform/engine/Engine.h"

namespace QEV {

void QuitMenu::OnEnable()
{
    KeyListener::AddKey(Engine::KeyCode::Escape, KeyListener::KeyHandler(this, &QuitMenu::OnKey));
}

void QuitMenu::OnDisable()
{
    KeyListener::UnsubscribeOnKeyPressed(KeyListener::KeyHandler(this, &QuitMenu::OnKey));
}

void QuitMenu::ShowQuitDialogue(Engine::KeyCode key)
{
    if (key == Engine::KeyCode::Escape)
        ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue()
{
    // A closing panel still exists while its hide animation runs, so disposed is tested too;
    // Escape then asks afresh.
    if (WarningPanel* shown = panel.Get(); shown && !shown->disposed) {
        HideDialogue();
        return;
    }
    WarningPanel* shown = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true);
    if (!shown)
        return;
    // Accept leaves the panel open because it ends the application; the empty actions below add
    // nothing but the closing.
    shown->OnAccept(WarningPanel::Action([] { Engine::Application::Quit(); }), false)
        ->OnCancel({}, true)
        ->OnFadeClick({}, true);
    panel = shown;
}

void QuitMenu::HideDialogue()
{
    if (WarningPanel* shown = panel.Get())
        shown->HideMessage();
    panel.Reset();
}

} // namespace QEV
