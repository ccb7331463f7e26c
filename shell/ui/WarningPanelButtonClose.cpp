#include "shell/ui/WarningPanelButtonClose.h"

#include "core/scenes/SceneLoaderBase.h"

void WarningPanelButtonClose::ButtonPressed()
{
    QEV::SceneManagement::SceneLoaderBase::SwitchToScene("MainMenu", -1.0f);
}
