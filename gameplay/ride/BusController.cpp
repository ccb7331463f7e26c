/*
 * Runs the bus as a small state machine held in one speed value, a driving flag and a pending door
 * clip. The frame hook hands the speed to BusMovement, and the other methods change that speed or
 * start a tween or routine that does. A halt runs from BusStop through the braking tween to
 * OpenDoors, then rests until a passenger's event calls BusStopDeparture, whose door clip leads to
 * Depart and Accelerate. Stop and BusStop first drop the boost, the speed tween and the waiting
 * departure, since each of these could set the bus moving later.
 */
#include "gameplay/ride/BusController.h"

#include "core/utility/Delegate.h"
#include "gameplay/ride/BusMovement.h"
#include "gameplay/ride/FuelGUI.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/Passenger.h"
#include "media/audio/AudioController.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/tween/Library.h"

namespace DorloBus::Runner {

namespace {

constexpr float kAccelerationSeconds = 1.0f;
constexpr float kBrakingSeconds = 3.5f;
constexpr float kBoostSeconds = 2.0f;
// The sorting order on the strip whose point lies at this height, and on the others.
constexpr float kBackStripHeight = 2.5f;
constexpr int kBackStripOrder = 30;
constexpr int kFrontStripOrder = 50;

void PlayFx(const char* sound) { QEV::AudioController::PlaySound(sound, QEV::StreamGroup::FX, 1.0f, false); }

} // namespace

// The cruising speed has to be taken here because tweens and boosts overwrite `_speed` from then
// on.
void BusController::OnCreate() { _defaultSpeed = _speed; }

void BusController::OnEnable()
{
    if (BusMovement* movement = _busMovement.Get())
        _changeStripConnection = movement->OnChangeStrip.Connect(QEV::Bind(this, &BusController::ChangeSortingOrder));
    if (GasStationButton* button = _gasStationButton.Get())
        _gasStationConnection = button->OnClick.Connect(QEV::Bind(this, &BusController::Stop));
    if (FuelTankController* tank = _fuelTankController.Get())
        _tankEmptyConnection = tank->OnTankEmpty.Connect(QEV::Bind(this, &BusController::Stop));
    _passengerConnection = Passenger::OnPassengerTookHisSeat.Connect(QEV::Bind(this, &BusController::BusStopDeparture));
}

void BusController::OnDisable()
{
    _changeStripConnection.Disconnect();
    _gasStationConnection.Disconnect();
    _tankEmptyConnection.Disconnect();
    _passengerConnection.Disconnect();
}

void BusController::OnFrame()
{
    if (!_isMove)
        return;
    if (BusMovement* movement = _busMovement.Get())
        movement->Move(_speed);
}

void BusController::Move()
{
    SetTankMoving(true);
    SetControllable(true);
    // With the entry dropped, a door clip that completes later no longer matches in
    // BusStopDeparture's handler and cannot cause a second departure.
    _closeDoors = nullptr;
    SetClip(0, "Walk", true);
    Accelerate();
    SetSmoke(true);
    PlayFx("BusDeparture");
}

void BusController::Stop()
{
    SetTankMoving(false);
    // A boost left running would write the cruising speed when its wait ends and set the stopped
    // bus rolling again.
    StopBoost();
    _acceleration.Kill();
    _closeDoors = nullptr;
    _driving = false;
    _speed = 0.0f;
    if (FuelGUI* gauge = _fuelGUI.Get())
        gauge->OnStop();
    SetClip(0, "Idle", false);
    SetSmoke(false);
    SetControllable(false);
    OnStop.Invoke();
}

void BusController::BusStop()
{
    StopBoost();
    _acceleration.Kill();
    _closeDoors = nullptr;
    _driving = false;
    // Braking starts from the cruising speed even if the bus was still speeding up or boosted, so
    // the tween runs from the same value (15 by default) to 0 at every stop.
    _speed = _defaultSpeed;
    SetTankMoving(false);
    if (FuelGUI* gauge = _fuelGUI.Get())
        gauge->OnStop();
    _acceleration = Tween::Library::Value(this, _speed, 0.0f, kBrakingSeconds, [this](float speed) { _speed = speed; })
                        .OnComplete([this] { OpenDoors(); });
}

void BusController::OpenDoors()
{
    SetSmoke(false);
    SetClip(0, "Idle", false);
    // The doors use track 1, so their clip does not replace the body clip on track 0.
    SetClip(1, "OpenDoors", false);
    PlayFx("BusStopOPenDoors");
    OnBusStop.Invoke();
}

// Called again while a clip is pending, it puts the new entry in `_closeDoors`, so the older
// clip's completion is ignored and the bus departs once.
void BusController::BusStopDeparture()
{
    PlayFx("DoorsClose");
    _closeDoors = SetClip(1, "CloseDoors", false);
    if (!_closeDoors) {
        // Without the clip nothing would ever complete: leave at once.
        Depart();
        return;
    }
    _closeDoors->OnComplete().Add(this, [this](const Skeleton::TrackEntryPtr& entry) {
        if (entry == _closeDoors)
            Depart();
    });
}

void BusController::Depart()
{
    _closeDoors = nullptr;
    SetTankMoving(true);
    SetControllable(true);
    SetClip(0, "Walk", true);
    Accelerate();
    PlayFx("BusDeparture");
    SetSmoke(true);
    OnBusStopDeparture.Invoke();
}

void BusController::Accelerate()
{
    _acceleration.Kill();
    _driving = true;
    _acceleration
        = Tween::Library::Value(this, 0.0f, _defaultSpeed, kAccelerationSeconds, [this](float speed) { _speed = speed; });
}

void BusController::BoostCar()
{
    if (!_driving)
        return;
    PlayFx("Bonus");
    // Ending the earlier routine keeps its final write from cutting the new boost short.
    StopBoost();
    _boost = StartRoutine(Boost());
}

Engine::Routine BusController::Boost()
{
    _speed += _boostSpeed;
    co_yield Engine::WaitForSeconds { kBoostSeconds };
    // Writes the cruising speed instead of subtracting the boost, so the result does not depend on
    // what else changed the speed during the wait.
    _speed = _defaultSpeed;
}

// Ends the routine but leaves `_speed` as it is; Stop and BusStop set the speed themselves
// afterwards.
void BusController::StopBoost()
{
    StopRoutine(_boost);
    _boost = {};
}

void BusController::ChangeSortingOrder(Engine::Transform& stripPoint)
{
    // The height must equal 2.5 exactly: a point at 2.5 gives order 30, one at 2.4 gives 50.
    if (Engine::SortingGroup* group = _busSortingGroup.Get())
        group->SetSortingOrder(stripPoint.position().y == kBackStripHeight ? kBackStripOrder : kFrontStripOrder);
}

Skeleton::TrackEntryPtr BusController::SetClip(int track, const char* clip, bool loop)
{
    Skeleton::SkeletonAnimation* anim = _anim.Get();
    if (anim == nullptr || !anim->skeletonData())
        return nullptr;
    return anim->animationState().SetAnimation(track, clip, loop);
}

void BusController::SetSmoke(bool on)
{
    if (Engine::SceneObject* smoke = _smoke.Get())
        smoke->SetActive(on);
}

void BusController::SetTankMoving(bool moving)
{
    if (FuelTankController* tank = _fuelTankController.Get())
        tank->SetIsMoving(moving);
}

void BusController::SetControllable(bool controllable)
{
    if (BusMovement* movement = _busMovement.Get())
        movement->SetIsControllable(controllable);
}

} // namespace DorloBus::Runner
