/*
 * Turns a press into a scene switch to the main menu.
 */
#include "shell/ui/WarningPanelButtonClose.h"

#include "shell/scenes/SceneLoader.h"

void WarningPanelButtonClose::ButtonPressed() { QEV::SceneLoader::SwitchToScene(QEV::Scenes::MainMenu, -1.0f); }
