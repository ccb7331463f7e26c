#pragma once
// Passenger: an animal passenger of the ride (scene component on the figure). At a stop it is
// given a skin and a seat, walks into the bus (door, inside, seat) and sits down; at the end of
// the ride it laughs, jumps for joy and walks off.
//
// Every tween of the figure (its mirroring, its walk, its way out) is bound to this component and
// dies with it; each one is killed before it is replaced. The skeleton's draw order stands on the
// figure's sorting group (the skeleton has no renderer of its own).
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenHandle.h"

#include <string_view>

namespace DorloBus::Runner {

class Passenger : public Engine::Component {
public:
    // Seconds of the mirroring, of each leg of the walk in, and of the two legs of the way out.
    static constexpr float turnDuration = 3.0f;
    static constexpr float walkLegDuration = 1.0f;
    static constexpr float crossWayDuration = 2.0f;
    static constexpr float finishDuration = 3.0f;
    // The figure's draw order inside the bus, and once it has left it.
    static constexpr int inBusSortingOrder = 4;
    static constexpr int leftBusSortingOrder = 59;

    // ---- Static events ----------------------------------------------------------------------
    // A passenger who boarded at a stop has sat down: the bus closes its doors and leaves.
    static QEV::PlainEvent<void()> OnPassengerTookHisSeat;
    // A passenger has walked out of the bus at the end of the ride.
    static QEV::PlainEvent<void()> OnPassengerLeftBus;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<Skeleton::SkeletonAnimation> _anim;
    Engine::Handle<Engine::SceneObject> _passenger;
    Engine::Handle<Engine::Transform> _busDoor;
    Engine::Handle<Engine::Transform> _inBus;
    Engine::Handle<Engine::SortingGroup> _sortingGroup;
    // Given at the stop.
    Engine::Handle<Engine::Transform> _seat;

    // ---- The ride ---------------------------------------------------------------------------
    // Shows the figure with the skin.
    void Init(std::string_view skin);
    // Walks from the stop to `_seat` and sits down (OnPassengerTookHisSeat).
    void PassengerEnterTheBus();
    // Laughs and jumps for joy, then walks (OnPassengerLeftBus).
    void PassengersLeftBus();
    // Walks to the crossing and on from there to the finish.
    void MoveToFinish(Engine::Vector3 crossWay, Engine::Vector3 finish);

    // The figure has sat down in the bus.
    bool HasTakenSeat() const { return _hasTakenSeat; }

private:
    // Plays the clip on track 0 (nothing without a skeleton).
    void SetClip(const char* clip, bool loop);
    void PlayIdle();
    void SetSortingOrder(int order);
    // One leg of the walk in, to the transform.
    Tween::TweenHandle WalkTo(const Engine::Handle<Engine::Transform>& point);
    void WalkToDoor();
    void WalkInside();
    void WalkToSeat();
    void SitDown();

    bool _hasTakenSeat { false };
    Tween::TweenHandle _scaleX;
    Tween::TweenHandle _scaleY;
    Tween::TweenHandle _move;
};

} // namespace DorloBus::Runner
