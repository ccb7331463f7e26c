#pragma once
// PassengerController: the ride's passengers (scene component). At each ordinary stop it places
// the next figure at the stop with a skin not given out before in this ride and a free seat, both
// drawn at random; when the doors open that passenger boards. At the end of the ride the
// passengers who boarded leave the bus and walk over the crossing to the finish.
//
// The lists shrink by one per stop, so no skin and no seat repeats within a ride; a stop that
// finds a list empty places nobody (with a warning). Of `_passengersInBus` only the figures that
// took a seat leave; passenger i uses the i-th of each list of positions, and one without a
// position stays where it is. The walk to the finish starts once per chain of leaving passengers (on the
// first OnPassengerLeftBus after PassengersLeftBus), and each passenger goes on from the crossing
// to the finish when its own walk to the crossing ends.
#include "core/utility/ScopedConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

#include <string>
#include <vector>

namespace DorloBus::Runner {

class BusController;
class BusStopController;
class Passenger;

class PassengerController : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    // The figures still waiting to be used, the first one next.
    std::vector<Engine::Handle<Passenger>> _passengers;
    // The seats still free.
    std::vector<Engine::Handle<Engine::Transform>> _seats;
    Engine::Handle<Engine::Transform> _passengerSpawnPosition;
    // One per passenger, for the end of the ride.
    std::vector<Engine::Handle<Engine::Transform>> _passengersLeftBusPositions;
    std::vector<Engine::Handle<Engine::Transform>> _passengersCrossWayPositions;
    std::vector<Engine::Handle<Engine::Transform>> _passengersFinishPositions;
    Engine::Handle<BusController> _busController;
    Engine::Handle<BusStopController> _busStopController;
    // The skins not given out yet in this ride.
    std::vector<std::string> _passengerSkins { "CatGirl", "DogBoy", "GiraffeBoy", "GiraffeGirl", "DorloBoy", "PandaGirl",
        "PandaBoy", "RaccoonBoy", "RhinoBoy", "RhinoGirl", "DorloGirl" };
    // The figures that leave the bus at the end (every figure, in the order of `_passengers`).
    std::vector<Engine::Handle<Passenger>> _passengersInBus;

    // The skins given out, in boarding order.
    std::vector<std::string> passengersInBusSkins;

    // ---- Handlers ---------------------------------------------------------------------------
    // BusStopController::OnSpawnBusStop: the next figure waits at the stop.
    void SpawnPassengerOnTheBusStop();
    // BusController::OnBusStop: the waiting passenger (if any: none at the final stop) boards.
    void PassengerEnterTheBus();
    // Passenger::OnPassengerTookHisSeat: the passenger who boarded leaves the waiting list.
    void DeletePassengerFromList();
    // CutSceneController::OnPassengersLeftBus: the passengers who boarded get out.
    void PassengersLeftBus();
    // Passenger::OnPassengerLeftBus: the walk to the finish, once per chain.
    void PassengersMoveToFinishPosition();

    // A passenger waits at the stop for the doors to open.
    bool IsPassengerWaiting() const { return _passengerWaiting; }

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _passengerWaiting { false };
    // PassengersLeftBus has run and the walk to the finish has not started yet.
    bool _finishWalkPending { false };
    QEV::ScopedConnection _spawnConnection;
    QEV::ScopedConnection _busStopConnection;
    QEV::ScopedConnection _seatConnection;
    QEV::ScopedConnection _leftBusConnection;
    QEV::ScopedConnection _leftConnection;
};

} // namespace DorloBus::Runner
