#include "gameplay/ride/CutSceneController.h"

namespace DorloBus::Runner {

QEV::PlainEvent<void()> CutSceneController::OnPassengersLeftBus;

void CutSceneController::ResetStatics()
{
    OnPassengersLeftBus.Clear();
}

void CutSceneController::Init() { }

} // namespace DorloBus::Runner
