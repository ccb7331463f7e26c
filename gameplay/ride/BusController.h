#pragma once
// BusController: drives the ride's bus along +x at its speed, brakes at bus stops, speeds up on a
// boost and stops on a crash (scene component on the bus).
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/skeleton/SkeletonAnimation.h"

class FuelTankController;
class FuelGUI;

namespace DorloBus::Runner {

class BusMovement;
class CrashController;
class GasStationButton;

class BusController : public Engine::Component {
public:
    // ---- Instance events --------------------------------------------------------------------
    // The doors have opened at a stop.
    QEV::PlainEvent<void()> OnBusStop;
    // The bus has been stopped.
    QEV::PlainEvent<void()> OnStop;
    // The bus leaves a stop.
    QEV::PlainEvent<void()> OnBusStopDeparture;

    // ---- Scene data -------------------------------------------------------------------------
    float _speed { 15.0f }; // world units per second; its value at load is the cruising speed
    float _boostSpeed { 0.0f };
    Engine::Handle<BusMovement> _busMovement;
    Engine::Handle<Skeleton::SkeletonAnimation> _anim;
    Engine::Handle<Engine::SortingGroup> _busSortingGroup;
    Engine::Handle<FuelTankController> _fuelTankController;
    Engine::Handle<FuelGUI> _fuelGUI;
    Engine::Handle<GasStationButton> _gasStationButton;
    Engine::Handle<CrashController> _crashController;
    Engine::Handle<Engine::SceneObject> _smoke;

    // ---- Driving ----------------------------------------------------------------------------
    void Move();
    void Stop();
    void BusStop();
    void BusStopDeparture();
    void BoostCar();
    void ChangeSortingOrder(Engine::Transform& stripPoint);
};

} // namespace DorloBus::Runner
