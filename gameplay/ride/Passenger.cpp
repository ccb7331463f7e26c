/*
 * Moves one figure through boarding and leaving as chains of tweens and clip callbacks. Boarding
 * starts the turn, whose start callbacks begin the walk; each walking leg starts the next on
 * completion, and SitDown closes the chain by raising OnPassengerTookHisSeat. Leaving is split in
 * two: PassengersLeftBus plays the laugh and the jump and then raises OnPassengerLeftBus, while
 * MoveToFinish, called from outside, does the actual moving. The walking legs and the way out
 * share _move, so starting one stops the other.
 */
#include "gameplay/ride/Passenger.h"

#include "media/audio/AudioController.h"
#include "platform/engine/Random.h"
#include "platform/tween/Library.h"
#include "platform/tween/MoveTweens.h"

#include <string>

namespace DorloBus::Runner {

QEV::PlainEvent<void()> Passenger::OnPassengerTookHisSeat;
QEV::PlainEvent<void()> Passenger::OnPassengerLeftBus;

namespace {

constexpr int kLaughterCount = 4;

float ScaleX(const Engine::Transform& transform) { return transform.localScale().x; }
float ScaleY(const Engine::Transform& transform) { return transform.localScale().y; }
void SetScaleX(Engine::Transform& transform, float x)
{
    // The whole scale is read and written back, so the other axes keep their values while the two
    // scale tweens run side by side.
    Engine::Vector3 scale = transform.localScale();
    scale.x = x;
    transform.SetLocalScale(scale);
}
void SetScaleY(Engine::Transform& transform, float y)
{
    Engine::Vector3 scale = transform.localScale();
    scale.y = y;
    transform.SetLocalScale(scale);
}

} // namespace

void Passenger::ResetStatics()
{
    OnPassengerTookHisSeat.Clear();
    OnPassengerLeftBus.Clear();
}

void Passenger::Init(std::string_view skin)
{
    if (Engine::SceneObject* figure = _passenger.Get())
        figure->SetActive(true);
    if (Skeleton::SkeletonAnimation* anim = _anim.Get())
        anim->SetSkin(skin);
}

// ---- Boarding ----------------------------------------------------------------------------------

void Passenger::PassengerEnterTheBus()
{
    Engine::Transform& body = *GetTransform();
    if (Engine::Transform* seat = _seat.Get())
        body.SetParent(seat, true);
    PlayIdle();
    // The figure turns round over 3 s; its walk starts with the turn.
    _scaleX.Kill();
    _scaleY.Kill();
    _move.Kill();
    // The walk hangs on the start callbacks of both scale tweens, not on their ends. Its three
    // legs of 1 s each take as long as the 3 s turn, so the two finish at about the same time.
    _scaleX = Tween::Library::To<Engine::Transform>(body, &ScaleX, &SetScaleX, -1.0f, turnDuration)
                  .SetLink(GetObjectId())
                  .OnStart([this] {
                      _scaleY.Kill();
                      _scaleY = Tween::Library::To<Engine::Transform>(*GetTransform(), &ScaleY, &SetScaleY, 1.0f, turnDuration)
                                    .SetLink(GetObjectId())
                                    .OnStart([this] { WalkToDoor(); });
                  });
}

Tween::TweenHandle Passenger::WalkTo(const Engine::Handle<Engine::Transform>& point)
{
    _move.Kill();
    const Engine::Transform* target = point.Get();
    // A missing point makes the figure walk to where it already stands. The leg still lasts its 1
    // s and completes, so the chain goes on to SitDown and the seat event is still raised.
    const Engine::Vector3 end = target ? target->position() : GetTransform()->position();
    _move = Tween::MoveTweens::Move(*GetTransform(), end, walkLegDuration).SetLink(GetObjectId());
    return _move;
}

void Passenger::WalkToDoor()
{
    WalkTo(_busDoor).OnComplete([this] { WalkInside(); });
    SetClip("Walk", true);
}

void Passenger::WalkInside() { WalkTo(_inBus).OnComplete([this] { WalkToSeat(); }); }

void Passenger::WalkToSeat()
{
    // Changed before the last leg, so the figure is already drawn at its place inside the bus
    // while it walks to the seat.
    SetSortingOrder(inBusSortingOrder);
    WalkTo(_seat).OnComplete([this] { SitDown(); });
}

void Passenger::SitDown()
{
    // The turn ends with the walk; should it still run, it is finished first so that the figure
    // faces the way it should.
    _scaleX.Complete();
    // Flips the figure once it has arrived: the finished turn leaves x at -1, so x becomes 1.
    // Flipping before the turn is complete would let the tween overwrite the result.
    SetScaleX(*GetTransform(), -GetTransform()->localScale().x);
    PlayIdle();
    // Set before the event, so a handler that asks HasTakenSeat() gets true.
    _hasTakenSeat = true;
    OnPassengerTookHisSeat.Invoke();
}

// ---- The end of the ride -----------------------------------------------------------------------

void Passenger::PassengersLeftBus()
{
    SetSortingOrder(leftBusSortingOrder);
    // The upper bound is exclusive, so 1 to 5 picks Laughter1 to Laughter4.
    QEV::AudioController::PlaySound("Laughter" + std::to_string(Engine::Random::Range(1, kLaughterCount + 1)),
        QEV::StreamGroup::FX, 1.0f, false);
    Skeleton::SkeletonAnimation* anim = _anim.Get();
    // Played once, not looped, because its completion is what starts the walk.
    Skeleton::TrackEntryPtr happy
        = anim && anim->skeletonData() ? anim->animationState().SetAnimation(0, "Happy", false) : nullptr;
    // Only changes the clip and raises the event; the figure's position is moved by MoveToFinish.
    auto walkOff = [this] {
        SetClip("Walk", true);
        OnPassengerLeftBus.Invoke();
    };
    if (!happy) {
        // Without the clip nothing would ever complete: walk off at once.
        walkOff();
        return;
    }
    happy->OnComplete().Add(this, [walkOff](const Skeleton::TrackEntryPtr&) { walkOff(); });
}

void Passenger::MoveToFinish(Engine::Vector3 crossWay, Engine::Vector3 finish)
{
    _move.Kill();
    // The way out takes 2 s to the crossing and 3 s to the finish, 5 s in all. The second leg
    // starts after this call has returned, so finish is captured by value.
    _move = Tween::MoveTweens::Move(*GetTransform(), crossWay, crossWayDuration)
                .SetLink(GetObjectId())
                .OnComplete([this, finish] {
                    _move = Tween::MoveTweens::Move(*GetTransform(), finish, finishDuration).SetLink(GetObjectId());
                });
}

// ---- Helpers -----------------------------------------------------------------------------------

void Passenger::SetClip(const char* clip, bool loop)
{
    Skeleton::SkeletonAnimation* anim = _anim.Get();
    // Without a skeleton or its data the clip is skipped, while the walk and its events go on.
    if (anim != nullptr && anim->skeletonData())
        anim->animationState().SetAnimation(0, clip, loop);
}

// The range gives 0 or 1, so both idles are equally likely.
void Passenger::PlayIdle() { SetClip(Engine::Random::Range(0, 2) == 0 ? "Idle1" : "Idle2", false); }

void Passenger::SetSortingOrder(int order)
{
    if (Engine::SortingGroup* group = _sortingGroup.Get())
        group->SetSortingOrder(order);
}

} // namespace DorloBus::Runner
