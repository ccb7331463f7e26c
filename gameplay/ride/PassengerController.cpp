/*
 * Hands out figures, seats and skins at the bus stops and leads the seated passengers away at the
 * end of the ride. The front of _passengers is the figure now being served: it is dressed and
 * placed when a stop spawns, sent in when the bus stops, and removed once it sits. At the end the
 * controller goes through _passengersInBus instead, taking just the figures that have sat down. It
 * first places them and starts their farewell, then sends them to the finish when the first one
 * reports that it has left.
 */
#include "gameplay/ride/PassengerController.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/Delegate.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/Passenger.h"
#include "platform/engine/Random.h"

namespace DorloBus::Runner {

namespace {

// Gives nullptr both for an index past the end and for an empty handle, so a short list of
// positions is no error.
template <class T>
const T* At(const std::vector<Engine::Handle<T>>& list, size_t index)
{
    return index < list.size() ? list[index].Get() : nullptr;
}

} // namespace

void PassengerController::OnCreate()
{
    // Room for every skin, so that a stop adds to the list without allocating.
    passengersInBusSkins.reserve(passengersInBusSkins.size() + _passengerSkins.size());
}

void PassengerController::OnEnable()
{
    // These two events belong to particular objects, so a missing one only leaves its connection
    // out; the events below are static and need no object.
    if (BusStopController* stops = _busStopController.Get())
        _spawnConnection = stops->OnSpawnBusStop.Connect(QEV::Bind(this, &PassengerController::SpawnPassengerOnTheBusStop));
    if (BusController* bus = _busController.Get())
        _busStopConnection = bus->OnBusStop.Connect(QEV::Bind(this, &PassengerController::PassengerEnterTheBus));
    _seatConnection = Passenger::OnPassengerTookHisSeat.Connect(QEV::Bind(this, &PassengerController::DeletePassengerFromList));
    _leftBusConnection = CutSceneController::OnPassengersLeftBus.Connect(QEV::Bind(this, &PassengerController::PassengersLeftBus));
    _leftConnection = Passenger::OnPassengerLeftBus.Connect(QEV::Bind(this, &PassengerController::PassengersMoveToFinishPosition));
}

void PassengerController::OnDisable()
{
    _spawnConnection.Disconnect();
    _busStopConnection.Disconnect();
    _seatConnection.Disconnect();
    _leftBusConnection.Disconnect();
    _leftConnection.Disconnect();
}

void PassengerController::SpawnPassengerOnTheBusStop()
{
    Passenger* passenger = _passengers.empty() ? nullptr : _passengers.front().Get();
    // Checked before anything is taken, so a stop that cannot be served uses up no seat or skin.
    if (passenger == nullptr || _seats.empty() || _passengerSkins.empty()) {
        QEV::Utility::QEVDebugExtensions::Warning(QEV::Utility::QEVDebug::Game,
            "PassengerController: no figure, seat or skin is left; nobody waits at this stop");
        return;
    }
    // The upper bound is exclusive: with 3 skins the index is 0, 1 or 2.
    const size_t skin = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_passengerSkins.size())));
    passengersInBusSkins.push_back(_passengerSkins[skin]);
    passenger->Init(_passengerSkins[skin]);
    const size_t seat = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_seats.size())));
    passenger->_seat = _seats[seat];
    // A seat and a skin leave their lists once given out, so no list entry is used twice.
    _seats.erase(_seats.begin() + static_cast<std::ptrdiff_t>(seat));
    // Erased last, because the lines above still read the skin through its place in this list.
    _passengerSkins.erase(_passengerSkins.begin() + static_cast<std::ptrdiff_t>(skin));
    if (const Engine::Transform* spawn = _passengerSpawnPosition.Get())
        passenger->GetTransform()->SetPosition(spawn->position());
    // Reached only when a figure really waits, so the bus stopping at an unserved stop sends
    // nobody in.
    _passengerWaiting = true;
}

void PassengerController::PassengerEnterTheBus()
{
    if (!_passengerWaiting)
        return;
    // Cleared before boarding, so another stop event cannot restart the walk of the same figure.
    _passengerWaiting = false;
    if (Passenger* passenger = _passengers.empty() ? nullptr : _passengers.front().Get())
        passenger->PassengerEnterTheBus();
}

void PassengerController::DeletePassengerFromList()
{
    // The event does not say who sat down; the front figure is taken to be the one. This holds as
    // long as one passenger boards at a time.
    if (!_passengers.empty())
        _passengers.erase(_passengers.begin());
}

void PassengerController::PassengersLeftBus()
{
    // Set before the loop, because a figure without the jump clip raises its left-bus event inside
    // the call below.
    _finishWalkPending = true;
    size_t index = 0;
    for (const auto& handle : _passengersInBus) {
        Passenger* passenger = handle.Get();
        if (passenger == nullptr || !passenger->HasTakenSeat())
            continue;
        if (const Engine::Transform* place = At(_passengersLeftBusPositions, index))
            passenger->GetTransform()->SetPosition(place->position());
        // Counts seated figures only, so places are filled without gaps: if figures 0 and 2 are
        // seated, they take places 0 and 1. A missing place still uses up its number.
        ++index;
        passenger->PassengersLeftBus();
    }
}

void PassengerController::PassengersMoveToFinishPosition()
{
    // Every leaving passenger raises the event; the walk starts on the first of the chain.
    if (!_finishWalkPending)
        return;
    _finishWalkPending = false;
    // The same list, filter and counting as in PassengersLeftBus, so each figure gets the crossing
    // and finish that match its place. Change both loops together.
    size_t index = 0;
    for (const auto& handle : _passengersInBus) {
        Passenger* passenger = handle.Get();
        if (passenger == nullptr || !passenger->HasTakenSeat())
            continue;
        const Engine::Transform* crossWay = At(_passengersCrossWayPositions, index);
        const Engine::Transform* finish = At(_passengersFinishPositions, index);
        ++index;
        // A figure that lacks either point is not sent off and keeps its place.
        if (crossWay != nullptr && finish != nullptr)
            passenger->MoveToFinish(crossWay->position(), finish->position());
    }
}

} // namespace DorloBus::Runner
