/*
 * Plays clips on numbered tracks and reports their starts, completions and ends. A track's slot
 * holds its current entry, and _next links the entries queued behind it. Setting, adding and
 * clearing change these chains and Update steps them, but they only append to _events; Deliver, at
 * the end of Update, calls the handlers. A handler that changes a track therefore does so while no
 * track is being stepped. SetData and Detach empty the tracks without raising events.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Skeleton {
namespace {

    // Frame times are floats summed in doubles: a clip end this close counts as reached.
    constexpr double kTimeTolerance = 1e-5;

} // namespace

AnimationState::AnimationState(SkeletonDataPtr data)
    : _data(std::move(data))
{
}

// ---- Playing ------------------------------------------------------------------------------------

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view animationName, bool loop)
{
    if (!IsValidTrack(track))
        return nullptr;
    // The lookup comes before the track is touched, so an unknown clip leaves the current one
    // playing.
    const Animation* animation = FindOrReport(animationName);
    if (!animation)
        return nullptr;
    auto entry = std::make_shared<TrackEntry>(animation->name, animation->duration, loop);
    TrackEntryPtr& current = CurrentSlot(track);
    // Ending the old entry first puts its End ahead of the new entry's Start in _events.
    if (current)
        EndWithQueue(current);
    entry->_phase = TrackEntry::Phase::Playing;
    Push(EventKind::Start, entry);
    current = entry;
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay)
{
    if (!IsValidTrack(track))
        return nullptr;
    // An infinite delay would never run out, so it is refused before anything is queued.
    if (!std::isfinite(delay)) {
        Engine::Log::Error("Skeleton: a delay that is not finite is refused for \"" + std::string(animationName) + "\"");
        return nullptr;
    }
    const Animation* animation = FindOrReport(animationName);
    if (!animation)
        return nullptr;
    auto entry = std::make_shared<TrackEntry>(animation->name, animation->duration, loop);
    TrackEntryPtr& current = CurrentSlot(track);
    // On an empty track the delay counts from now. Zero or less starts the entry at once;
    // otherwise StepTrack counts it down.
    if (!current) {
        entry->_delay = std::max(0.0, double(delay));
        if (entry->_delay <= 0.0) {
            entry->_phase = TrackEntry::Phase::Playing;
            Push(EventKind::Start, entry);
        }
        current = entry;
        return entry;
    }
    TrackEntry* last = current.get();
    while (last->_next)
        last = last->_next.get();
    // The start is a point in the previous entry's track time. After a clip of 2 seconds, a delay
    // of 0.5 means 0.5, while -0.5 counts back from the end and means 1.5. Results below zero
    // become 0.
    const double begin = delay <= 0.0f ? double(last->_animationDuration) + delay : double(delay);
    entry->_delay = std::max(0.0, begin);
    last->_next = entry;
    return entry;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const
{
    if (!IsValidTrack(track))
        return nullptr;
    // Asking about a track that was never used answers null and does not create its slot.
    return size_t(track) < _tracks.size() ? _tracks[size_t(track)] : nullptr;
}

void AnimationState::ClearTrack(int track)
{
    if (!IsValidTrack(track) || size_t(track) >= _tracks.size())
        return;
    TrackEntryPtr& current = _tracks[size_t(track)];
    if (current)
        EndWithQueue(current);
    current = nullptr;
}

void AnimationState::ClearTracks()
{
    for (TrackEntryPtr& current : _tracks) {
        if (current)
            EndWithQueue(current);
        current = nullptr;
    }
}

// ---- Helpers ------------------------------------------------------------------------------------

bool AnimationState::IsValidTrack(int track)
{
    if (track >= 0 && track < MaxTracks)
        return true;
    Engine::Log::Error("Skeleton: track " + std::to_string(track) + " does not exist (tracks 0 to "
        + std::to_string(MaxTracks - 1) + ")");
    return false;
}

const Animation* AnimationState::FindOrReport(std::string_view animationName) const
{
    if (!_data) {
        Engine::Log::Error("Skeleton: the clip \"" + std::string(animationName) + "\" cannot play: the skeleton has no data");
        return nullptr;
    }
    const Animation* animation = _data->FindAnimation(animationName);
    if (!animation)
        Engine::Log::Error("Skeleton: the clip \"" + std::string(animationName) + "\" is not in the skeleton \"" + _data->name() + "\"");
    return animation;
}

TrackEntryPtr& AnimationState::CurrentSlot(int track)
{
    // Growing the vector can move the slots, so a reference from here holds only until a higher
    // track is first used.
    if (_tracks.size() <= size_t(track))
        _tracks.resize(size_t(track) + 1);
    return _tracks[size_t(track)];
}

void AnimationState::Push(EventKind kind, const TrackEntryPtr& entry)
{
    // The event shares ownership, so the entry lives until delivery even after its track has moved
    // on.
    _events.push_back({ kind, entry });
}

void AnimationState::EndWithQueue(const TrackEntryPtr& entry)
{
    // The queue is taken off first, because Forget clears _next and the rest of the chain would be
    // lost.
    TrackEntryPtr queued = std::move(entry->_next);
    if (entry->_phase == TrackEntry::Phase::Playing) {
        entry->_phase = TrackEntry::Phase::Ended;
        Push(EventKind::End, entry); // its handlers are forgotten once End is delivered
    } else {
        Forget(*entry); // it never started: no events
    }
    // Queued entries never started, so they raise no events. Unlinking them one by one also avoids
    // a nested destruction of a long chain.
    while (queued) {
        TrackEntryPtr after = std::move(queued->_next);
        Forget(*queued);
        queued = std::move(after);
    }
}

void AnimationState::Forget(TrackEntry& entry)
{
    entry._phase = TrackEntry::Phase::Ended;
    entry._next = nullptr;
    // Dropping the handlers also lets go of whatever they hold, even if someone keeps the entry.
    entry._onStart.Clear();
    entry._onComplete.Clear();
    entry._onEnd.Clear();
}

bool AnimationState::Completes(TrackEntry& entry, double before, double after)
{
    const double duration = entry._animationDuration;
    if (!entry._loop) {
        // A clip that does not loop completes once; _completed blocks a second time even if its
        // track time runs back and forward again.
        if (entry._completed || after + kTimeTolerance < duration)
            return false;
        entry._completed = true;
        return true;
    }
    // A loop without length would divide by zero below; it completes in each step that moves
    // forward.
    if (duration <= kTimeTolerance)
        return after > before;
    // The tolerance is on both sides so that an end counted early is not counted again. With
    // duration 1, a step from 0.98 to 0.999995 completes, and the next one to 1.02 does not. A
    // step across several loop ends still gives one completion.
    return std::floor((after + kTimeTolerance) / duration) > std::floor((before + kTimeTolerance) / duration);
}

// ---- Frames -------------------------------------------------------------------------------------

void AnimationState::Update(double delta)
{
    if (_detached)
        return;
    // A zero delta moves no track, but events raised since the last Update are still delivered.
    if (delta != 0.0) {
        for (TrackEntryPtr& current : _tracks) {
            if (current)
                StepTrack(current, delta);
        }
    }
    Deliver();
}

// Spends the frame's time along the track's chain: each round either returns or hands the rest to
// the next entry, so several short entries can pass in one frame.
void AnimationState::StepTrack(TrackEntryPtr& current, double delta)
{
    double remaining = delta; // skeleton seconds still to play on this track in this frame
    bool switched = false;
    for (;;) {
        TrackEntry& entry = *current;
        if (entry._phase == TrackEntry::Phase::Waiting) { // its delay on an empty track
            if (remaining < 0.0)
                return;
            // With a delay of 0.5 and steps of 0.3, the first leaves 0.2 to wait; the second
            // starts the entry and plays the remaining 0.1. The delay ignores the entry's time
            // scale.
            if (remaining + kTimeTolerance < entry._delay) {
                entry._delay -= remaining;
                return;
            }
            remaining = std::max(0.0, remaining - entry._delay);
            entry._delay = 0.0;
            entry._phase = TrackEntry::Phase::Playing;
            Push(EventKind::Start, current);
        }
        const double step = remaining * entry._timeScale;
        // Playing backwards stops at time 0, raises no events and never moves on to the next
        // entry.
        if (step < 0.0) {
            entry._trackTime = std::max(0.0, entry._trackTime + step);
            return;
        }
        // A paused entry stays where it is. After a switch the round goes on even with no time
        // left, so that a next entry due at time 0 still begins in this frame.
        if (step == 0.0 && !switched)
            return;
        const double before = entry._trackTime;
        const double after = before + step;
        entry._trackTime = after;
        // Checked before the switch, so Complete comes ahead of End when both fall in one step.
        if (Completes(entry, before, after))
            Push(EventKind::Complete, current);
        if (!entry._next || after + kTimeTolerance < entry._next->_delay)
            return;
        // The part of this frame past the point where the next entry begins carries into it.
        const double begin = std::max(before, entry._next->_delay);
        // Track time is converted back to skeleton seconds. With 0.5 remaining at scale 2, a step
        // from 1.5 to 2.5 and a begin of 2.0, the carried part is 0.5 * 0.5 / 1.0 = 0.25.
        const double carried = step > 0.0 ? std::max(0.0, remaining * (after - begin) / step) : 0.0;
        TrackEntryPtr next = std::move(entry._next);
        entry._phase = TrackEntry::Phase::Ended;
        Push(EventKind::End, current);
        next->_phase = TrackEntry::Phase::Playing;
        Push(EventKind::Start, next);
        current = std::move(next);
        remaining = carried;
        switched = true;
    }
}

void AnimationState::Deliver()
{
    if (_events.empty())
        return;
    // What handlers raise goes into the emptied _events and waits for the next frame.
    _delivery.swap(_events);
    _delivering = true;
    size_t index = 0;
    // A handler that calls SetData or Detach sets _abortDelivery, which stops the loop before the
    // next event.
    for (; index < _delivery.size() && !_abortDelivery; ++index) {
        const PendingEvent& event = _delivery[index];
        TrackEntry& entry = *event.entry;
        switch (event.kind) {
        case EventKind::Start:
            // The entry's own handlers run before those of the whole state.
            entry._onStart.Invoke(event.entry);
            _onStart.Invoke(event.entry);
            break;
        case EventKind::Complete:
            entry._onComplete.Invoke(event.entry);
            _onComplete.Invoke(event.entry);
            break;
        case EventKind::End:
            entry._onEnd.Invoke(event.entry);
            _onEnd.Invoke(event.entry);
            // End is an entry's last event, so its handlers can go only after both calls.
            Forget(entry);
            break;
        }
    }
    // After an abort the undelivered events are dropped without a call, and their entries lose
    // their handlers.
    for (; index < _delivery.size(); ++index)
        Forget(*_delivery[index].entry);
    _delivering = false;
    _abortDelivery = false;
    _delivery.clear();
}

// ---- Data and lifetime --------------------------------------------------------------------------

void AnimationState::DropEverything()
{
    for (PendingEvent& event : _events)
        Forget(*event.entry);
    _events.clear();
    // Set only during a delivery, where Deliver resets it; set at another time it would swallow
    // the next delivery.
    if (_delivering)
        _abortDelivery = true;
    for (TrackEntryPtr& current : _tracks) {
        // Moving out of the slot leaves the track empty, and the loop then forgets the entry and
        // its queue.
        for (TrackEntryPtr entry = std::move(current); entry;) {
            TrackEntryPtr after = std::move(entry->_next);
            Forget(*entry);
            entry = std::move(after);
        }
    }
}

void AnimationState::SetData(SkeletonDataPtr data)
{
    // Entries of the old data's clips do not carry over to the new data, and no End is raised for
    // them.
    DropEverything();
    _data = std::move(data);
}

void AnimationState::Detach()
{
    DropEverything();
    // With this set, Update returns at once, so nothing is stepped or delivered.
    _detached = true;
    _onStart.Clear();
    _onComplete.Clear();
    _onEnd.Clear();
}

} // namespace Skeleton
