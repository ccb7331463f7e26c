/*
 * Adds a picture, a pulsing button and a stored action to the sliding panel. Show fills these in,
 * and a press reaches OnConfirm only while the connection made in OnEnable lasts.
 */
#include "shell/ui/WarningPanel.h"

#include "platform/engine/SceneObject.h"

#include <utility>

void WarningPanel::OnCreate()
{
    UIPanelBase::OnCreate();
    _instance = this;
}

void WarningPanel::OnEnable()
{
    if (WarningButtonConfirm* button = _buttonConfirm.Get())
        _confirmConnection = button->OnButtonPressed.Connect(QEV::Bind(this, &WarningPanel::OnConfirm));
}

void WarningPanel::OnDisable()
{
    if (WarningButtonConfirm* button = _buttonConfirm.Get())
        button->StopScale();
    _confirmConnection.Disconnect();
}

void WarningPanel::Show(GameStates gameState, Action onConfirm)
{
    UIPanelBase::Show();
    if (WarningButtonConfirm* button = _buttonConfirm.Get())
        button->AnimateScale();
    // Replaces the action of an earlier Show that was not confirmed; that one is dropped without
    // running.
    _confirmAction = std::move(onConfirm);
    SelectGraphic(gameState);
}

void WarningPanel::SelectGraphic(GameStates gameState)
{
    for (const auto& graphic : _stateParams) {
        if (graphic)
            graphic->GetSceneObject()->SetActive(false);
    }
    // With two pictures for the same state only the first is turned on, as the search stops there.
    for (const auto& graphic : _stateParams) {
        if (graphic && graphic->GameState() == gameState) {
            graphic->GetSceneObject()->SetActive(true);
            return;
        }
    }
}

void WarningPanel::OnConfirm(Game::Base::UI::UIButtonBase*)
{
    Hide();
    // Taken out before it runs: the action may show the panel again with a new one.
    Action action = std::exchange(_confirmAction, Action {});
    if (action.IsAlive())
        action();
}
