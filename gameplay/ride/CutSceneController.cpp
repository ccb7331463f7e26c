#include "gameplay/ride/CutSceneController.h"

namespace DorloBus::Runner {

QEV::PlainEvent<void()> CutSceneController::OnPassengersLeftBus;

void CutSceneController::ResetStatics()
{
    OnPassengersLeftBus.Clear();
}

} // namespace DorloBus::Runner
