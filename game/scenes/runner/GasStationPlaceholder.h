#pragma once
// GasStationPlaceholder: stands in for the parts of the gas-station visit that are not built
// yet, the fuel pistol, the attendant and the checkout. Once no switch runs and `delay` seconds of
// real time have passed after the visit started (the screen has cleared), the pistol reaches the
// filler; the attendant is ready at once; and when the checkout shows, it is paid at once. The
// fill button is the child's, as in the real visit.
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/GasStationController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace Game::RunnerScene {

class GasStationPlaceholder : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> _checkout; // the checkout's root, shown by the station
    float delay { 1.0f };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnStateChange(GasStationController::States state);

    bool _pistolPending { false };
    float _waited { 0.0f };
    bool _attendantPending { false };
    bool _checkoutPaid { false };
    QEV::ScopedConnection _stateConnection;
};

} // namespace Game::RunnerScene
