/*
 * Keeps the parts in a list sorted by start time and turns each move of the sequence's clock into
 * moves of those parts. The building methods grow the list or the end time and pass the new length
 * to SetDuration, until the layout locks. Walk maps loop time through the ease and gives each part
 * its own local time; Rewind puts the parts back. Parts are held as handles and looked up through
 * Library::Find at each use, so one that is gone is skipped.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/Library.h"

#include <algorithm>
#include <cmath>

namespace Tween {

bool Sequence::Insert(double time, TweenObject& part)
{
    // The finite test is needed as well as the sign test: NaN passes time < 0.0 and would break
    // the sorted order.
    if (IsLayoutLocked() || !std::isfinite(time) || time < 0.0)
        return false;
    part.SetParent(Handle());
    part.ResolveSpeed(); // the layout needs the part's length now
    const double end = time + part.Span();
    Place({ time, end, part.Handle(), nullptr });
    // The maximum matters because a part may go in early: with _end at 5, a 2 second part at 1
    // ends at 3 and leaves 5.
    _end = std::max(_end, end);
    // Join starts the next tween here. Callbacks and intervals leave it alone, so a Join after
    // them still lines up with the last tween.
    _lastPartStart = time;
    SetDuration(_end);
    return true;
}

bool Sequence::InsertCallback(double time, std::function<void()> callback)
{
    if (IsLayoutLocked() || !std::isfinite(time) || time < 0.0)
        return false;
    Place({ time, time, {}, std::move(callback) });
    _end = std::max(_end, time);
    SetDuration(_end);
    return true;
}

bool Sequence::AppendInterval(double seconds)
{
    if (IsLayoutLocked() || !std::isfinite(seconds) || seconds < 0.0)
        return false;
    // The gap is stored only in _end: with an end of 2, an interval of 0.5 makes the next Append
    // start at 2.5.
    _end += seconds;
    SetDuration(_end);
    return true;
}

bool Sequence::IsSelfOrAncestor(const TweenObject& tween) const
{
    // Climbs by parent handle until none is found. Refusing what this matches prevents a cycle of
    // parents, in which this very loop would not end.
    const TweenObject* current = this;
    while (current) {
        if (current == &tween)
            return true;
        current = Library::Find(current->Parent());
    }
    return false;
}

bool Sequence::PartLinksAlive() const
{
    if (!OwnLinkAlive())
        return false;
    for (const Part& part : _parts) {
        const TweenObject* tween = part.tween.IsNull() ? nullptr : Library::Find(part.tween);
        if (tween && !tween->LinksAlive())
            return false;
    }
    return true;
}

void Sequence::KillParts()
{
    for (const Part& part : _parts) {
        if (TweenObject* tween = part.tween.IsNull() ? nullptr : Library::Find(part.tween))
            Library::Kill(*tween, Library::KillMode::Silent);
    }
}

void Sequence::CallPauseCallbacks()
{
    const uint64_t epoch = Epoch();
    TweenObject::CallPauseCallbacks();
    for (size_t i = 0; i < _parts.size() && !Interrupted(epoch); ++i) {
        TweenObject* tween = _parts[i].tween.IsNull() ? nullptr : Library::Find(_parts[i].tween);
        if (tween && tween->Clock() > 0.0 && !tween->IsComplete())
            tween->CallPauseCallbacks();
    }
}

void Sequence::Walk(double from, double to, bool fresh, RenderMode mode)
{
    // The layout is fixed once started, so _parts does not change while it is walked.
    const uint64_t epoch = Epoch();
    const double a = EasedTime(from);
    const double b = EasedTime(to);
    if (b >= a) {
        for (const Part& part : _parts) {
            if (part.start > b)
                break;
            // A callback has end equal to start. One at 0 runs on a fresh walk from 0 (0 >= 0) but
            // not on the following walk from 0 (0 > 0 fails); one at 1 runs on 0.9 to 1 and not
            // again on 1 to 1.1.
            const bool reached = fresh ? part.end >= a : part.end > a;
            if (!reached)
                continue;
            if (part.tween.IsNull()) {
                if (mode == RenderMode::Normal)
                    Call(part.callback, "Sequence");
            } else if (TweenObject* tween = Library::Find(part.tween)) {
                // Not negative, since the loop stops at parts that start after b; it may exceed
                // the part's span.
                tween->RenderTo(b - part.start, mode);
            }
            if (Interrupted(epoch))
                return;
        }
        return;
    }
    for (size_t i = _parts.size(); i-- > 0;) {
        const Part& part = _parts[i];
        // Ends are not sorted, so this skips where the forward loop can break. Going back from 3
        // to 1, a part 0 to 1 is left alone, a part 0.5 to 2 goes to 0.5, and a part 2 to 4 is
        // held at 0 by the maximum below.
        if (part.tween.IsNull() || part.start >= a || part.end <= b)
            continue;
        if (TweenObject* tween = Library::Find(part.tween))
            tween->RenderTo(std::max(b - part.start, 0.0), RenderMode::Silent);
        if (Interrupted(epoch))
            return;
    }
}

void Sequence::Rewind()
{
    // Latest first, so that where parts share a target the earliest part's start shows.
    for (size_t i = _parts.size(); i-- > 0;) {
        const Part& part = _parts[i];
        if (TweenObject* tween = part.tween.IsNull() ? nullptr : Library::Find(part.tween))
            tween->RewindAll();
    }
}

void Sequence::ResetKind()
{
    // KillParts finds the parts through this list, so it has to run before the list is cleared.
    _parts.clear();
    _end = 0.0;
    _lastPartStart = 0.0;
}

void Sequence::Place(Part part)
{
    // upper_bound puts a new part after those with the same start, which keeps the order of
    // adding: a second 1 in 0, 1, 2 goes before the 2.
    auto at = std::upper_bound(_parts.begin(), _parts.end(), part.start,
        [](double start, const Part& other) { return start < other.start; });
    _parts.insert(at, std::move(part));
}

double Sequence::EasedTime(double localTime) const
{
    const double duration = LoopDuration();
    // Linear time skips the float round trip and keeps full double precision; an empty loop must
    // not reach the division below.
    if (GetEase() == Ease::Linear || duration <= 0.0)
        return localTime;
    const float progress = Easing::Evaluate(GetEase(), float(localTime / duration));
    // Gives the exact end, with no float rounding that could leave a last callback unreached. An
    // ease that overshoots is held within the loop: 1.1 gives the duration, -0.1 gives 0.
    if (progress >= 1.0f)
        return duration;
    return std::clamp(double(progress) * duration, 0.0, duration);
}

} // namespace Tween
