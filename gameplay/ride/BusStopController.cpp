/*
 * Counts road jumps to place stops, watches the distance to the bus and starts the halt.
 * SpawnBusStop handles the jumps and ShowBusStop rearms the frame hook by clearing `_isStopped`;
 * the frame hook then calls BusStop once and sets the flag again. BusStop steers and brakes the
 * bus, and schedules either the hiding or the cut scene in the single `_afterHalt` handle.
 */
#include "gameplay/ride/BusStopController.h"

#include "core/utility/Delegate.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusMovement.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/Spawner.h"
#include "platform/engine/Preferences.h"
#include "platform/tween/Library.h"

#include <algorithm>
#include <cmath>

namespace DorloBus::Runner {

namespace {

// After an ordinary stop the count starts here, so the next stop comes 8 jumps later.
constexpr int kCountAfterOrdinaryStop = -2;

} // namespace

void BusStopController::OnCreate()
{
    // With a maximum of 4, a stored 7 gives 4 ordinary stops and a stored 2 gives 2; with 0 the
    // first stop is already the final one. The inner max keeps the upper bound from falling below
    // 0, which std::clamp requires.
    _busStopSpawnsToSpawnLastBusStop = std::clamp(Engine::Preferences::GetInt("number_game", 0), 0, std::max(_maxBusStopSpawns, 0));
}

void BusStopController::OnEnable()
{
    _roadConnections.clear();
    _roadConnections.reserve(_roads.size());
    for (const auto& handle : _roads) {
        if (Road* road = handle.Get())
            _roadConnections.emplace_back(road->OnChangePosition.Connect(QEV::Bind(this, &BusStopController::SpawnBusStop)));
    }
}

void BusStopController::OnDisable() { _roadConnections.clear(); }

void BusStopController::OnFrame()
{
    if (_isStopped)
        return;
    const Engine::SceneObject* stop = _busStop.Get();
    const Engine::Transform* halt = _busStopPosition.Get();
    const Engine::Transform* player = _player.Get();
    // A hidden stop keeps its halt point, so without the active check the bus could halt where no
    // stop is shown.
    if (stop == nullptr || halt == nullptr || player == nullptr || !stop->ActiveInHierarchy())
        return;
    if (std::fabs(halt->position().x - player->position().x) < haltDistance) {
        BusStop();
        _isStopped = true;
    }
}

void BusStopController::SpawnBusStop(RoadType)
{
    if (++_roadChangePositionCount != _roadChangePositionCountToSpawnBusStop)
        return;
    // With 2 ordinary stops, counts 0 and 1 place ordinary ones and count 2 the final one. The
    // increment to 3 is what makes IsFinalStopPlaced true when the bus halts.
    if (_busStopSpawnsCount == _busStopSpawnsToSpawnLastBusStop) {
        ++_busStopSpawnsCount;
        ShowBusStop();
        if (Engine::SceneObject* crossWay = _crossWay.Get())
            crossWay->SetActive(true);
        _roadChangePositionCount = 0;
        return;
    }
    ShowBusStop();
    ++_busStopSpawnsCount;
    _roadChangePositionCount = kCountAfterOrdinaryStop;
    // Raised last, so handlers already see the new stop count and the stop shown.
    OnSpawnBusStop.Invoke();
}

void BusStopController::ShowBusStop()
{
    // A hiding still pending from the last stop would hide this one.
    _afterHalt.Kill();
    if (Engine::SceneObject* stop = _busStop.Get())
        stop->SetActive(true);
    if (Spawner* spawner = _spawner.Get())
        spawner->HideAllObjects();
    _isStopped = false;
}

void BusStopController::HideBusStop()
{
    if (Engine::SceneObject* stop = _busStop.Get())
        stop->SetActive(false);
}

void BusStopController::BusStop()
{
    if (BusMovement* movement = _busMovement.Get())
        movement->MoveToBusStop();
    if (BusController* bus = _busController.Get())
        bus->BusStop();
    _afterHalt.Kill();
    if (IsFinalStopPlaced())
        _afterHalt = Tween::Library::DelayedCall(*this, cutSceneDelay, [this] { OnCutScene.Invoke(); });
    else
        _afterHalt = Tween::Library::DelayedCall(*this, hideBusStopDelay, [this] { HideBusStop(); });
}

} // namespace DorloBus::Runner
