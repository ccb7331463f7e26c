#pragma once
// BusStopController: places the ride's bus stops and halts the bus at them (scene component).
//
// It counts the jumps of the road segments: the first stop is placed at the 6th jump and every
// further one 8 jumps after the one before (jumps of one and the same segment when four segments
// jump in turn: the segment whose spawner is `_spawner`, which carries `_busStop`). A ride has
// min(`_maxBusStopSpawns`, "number_game") ordinary stops (a stored number below 0 counts as 0),
// then the final stop, shown with `_crossWay`. When the bus comes within `haltDistance` of the
// halt point it halts once per placed stop: 10 s of real time later an ordinary stop hides, 4 s
// after the final halt OnCutScene is raised. That delayed call is bound to this component and
// dies with it; placing the next stop drops a hiding that is still pending, so it never hides
// the stop just placed.
#include "core/utility/PlainEvent.h"
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace DorloBus::Runner {

class BusController;
class BusMovement;
class Road;
class Spawner;

class BusStopController : public Engine::Component {
public:
    // The horizontal distance to the halt point below which the bus halts.
    static constexpr float haltDistance = 30.0f;
    // Real seconds from the final halt to OnCutScene, and from an ordinary halt to the stop's hiding.
    static constexpr float cutSceneDelay = 4.0f;
    static constexpr float hideBusStopDelay = 10.0f;

    // ---- Instance events --------------------------------------------------------------------
    // An ordinary stop has been placed.
    QEV::PlainEvent<void()> OnSpawnBusStop;
    // The bus has waited at the final stop.
    QEV::PlainEvent<void()> OnCutScene;

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Engine::Transform> _player;
    Engine::Handle<Engine::Transform> _busStopPosition;
    Engine::Handle<BusController> _busController;
    Engine::Handle<BusMovement> _busMovement;
    Engine::Handle<Spawner> _spawner;
    Engine::Handle<Engine::SceneObject> _busStop;
    Engine::Handle<Engine::SceneObject> _crossWay;
    std::vector<Engine::Handle<Road>> _roads;
    int _roadChangePositionCountToSpawnBusStop { 6 };
    int _maxBusStopSpawns { 4 };

    // ---- Stops ------------------------------------------------------------------------------
    // A segment has jumped (the handler of every road's OnChangePosition).
    void SpawnBusStop(RoadType roadType);
    // The halt: the bus heads for the down strip and brakes; then the stop's delayed step.
    void BusStop();

    // ---- State ------------------------------------------------------------------------------
    bool IsStopped() const { return _isStopped; }
    // Stops placed so far, the final one included.
    int BusStopSpawnsCount() const { return _busStopSpawnsCount; }
    // The number of ordinary stops of this ride.
    int BusStopSpawnsToSpawnLastBusStop() const { return _busStopSpawnsToSpawnLastBusStop; }
    // The final stop has been placed.
    bool IsFinalStopPlaced() const { return _busStopSpawnsCount > _busStopSpawnsToSpawnLastBusStop; }

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // Shows the stop and clears its segment for the bus.
    void ShowBusStop();
    void HideBusStop();

    bool _isStopped { false };
    int _roadChangePositionCount { 0 };
    int _busStopSpawnsCount { 0 };
    int _busStopSpawnsToSpawnLastBusStop { 0 };
    // The hiding of an ordinary stop, or the cut scene's start after the final halt.
    Tween::TweenHandle _afterHalt;
    std::vector<QEV::ScopedConnection> _roadConnections;
};

} // namespace DorloBus::Runner
