#include "gameplay/ride/FuelGUI.h"

void FuelGUI::OnStop() { }
