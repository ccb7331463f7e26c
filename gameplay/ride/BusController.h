#pragma once
// BusController: drives the ride's bus along +x at its speed, brakes at bus stops, speeds up on a
// boost and stops on a crash (scene component on the bus).
//
// One tween at a time writes the speed (`_acceleration`: the speed-up of Move and of a departure,
// or the braking of BusStop); Stop, Move and BusStop kill it before anything else, so a crash
// during braking neither opens the doors nor raises OnBusStop. A departure waits for its
// "CloseDoors" clip; Stop, Move and BusStop cancel a departure that is still waiting. A boost
// counts only while the bus drives (not while it brakes, stands at a stop or is stopped).
// Everything that runs later is bound to this component and ends with it.
#include "core/utility/PlainEvent.h"
#include "core/utility/ScopedConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tween/TweenHandle.h"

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
    // The frame hook moves the bus only while it is set.
    bool _isMove { true };

    // ---- Driving ----------------------------------------------------------------------------
    void Move();
    void Stop();
    void BusStop();
    void BusStopDeparture();
    void BoostCar();
    void ChangeSortingOrder(Engine::Transform& stripPoint);

    // The cruising speed (the speed at load).
    float DefaultSpeed() const { return _defaultSpeed; }

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // Sets the clip on a track of `_anim`; the entry, or null without a skeleton or clip.
    Skeleton::TrackEntryPtr SetClip(int track, const char* clip, bool loop);
    void SetSmoke(bool on);
    void SetTankMoving(bool moving);
    void SetControllable(bool controllable);
    void StopBoost();
    // Kills the running speed tween and starts a speed-up from 0 to the cruising speed.
    void Accelerate();
    void OpenDoors();
    void Depart();
    Engine::Routine Boost();

    float _defaultSpeed { 15.0f };
    bool _driving { true }; // driving or speeding up: not braking, at a stop or stopped
    Tween::TweenHandle _acceleration;
    Engine::RoutineHandle _boost;
    Skeleton::TrackEntryPtr _closeDoors; // the departure that waits for its clip
    QEV::ScopedConnection _changeStripConnection;
    QEV::ScopedConnection _gasStationConnection;
    QEV::ScopedConnection _tankEmptyConnection;
    QEV::ScopedConnection _passengerConnection;
};

} // namespace DorloBus::Runner
