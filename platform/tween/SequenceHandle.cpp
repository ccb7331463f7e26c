/*
 * Turns the building calls on a sequence handle into calls on the Sequence itself. Each call looks
 * the sequence up, lets Buildable reject a wrong kind or a fixed layout, checks the time, and
 * returns the same handle, so a chain goes on even after a refusal. The tween calls meet in Place
 * and the placed callbacks in PlaceCallback, and differ there only in how the start time is
 * chosen.
 */
#include "platform/tween/SequenceHandle.h"

#include "platform/tween/Library.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenLog.h"

#include <cmath>
#include <string>

namespace Tween {

namespace {

// The sequence when it can still be built, else null (with a log line).
Sequence* Buildable(TweenObject* tween, const char* operation)
{
    // A handle that found no tween ends here without a further log line.
    if (!tween)
        return nullptr;
    // This test is what makes the static_cast at the end valid.
    if (tween->Kind() != TweenKind::Sequence) {
        TweenLog::Error(std::string(operation) + " on a tween that is not a sequence; ignored");
        return nullptr;
    }
    if (tween->IsLayoutLocked()) {
        TweenLog::Warning(std::string(operation)
            + " on a sequence that has started or joined another sequence; its layout is fixed, ignored");
        return nullptr;
    }
    return static_cast<Sequence*>(tween);
}

bool ValidTime(double time, const char* operation)
{
    if (std::isfinite(time) && time >= 0.0)
        return true;
    TweenLog::Warning(std::string(operation) + " with a negative or non-finite time; ignored");
    return false;
}

} // namespace

SequenceHandle SequenceHandle::Append(TweenHandle tween) const
{
    // The 0.0 is only a filler: Place replaces it with the sequence's end.
    return Place(Where::AtEnd, 0.0, tween, "Append");
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const
{
    return Place(Where::WithLastPart, 0.0, tween, "Join");
}

SequenceHandle SequenceHandle::Insert(float time, TweenHandle tween) const
{
    return Place(Where::AtTime, time, tween, "Insert");
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const
{
    Sequence* sequence = Buildable(Library::FindFor(*this, "AppendInterval"), "AppendInterval");
    // The time is checked only once a sequence is found, so a dead handle brings no warning about
    // its time.
    if (sequence && ValidTime(seconds, "AppendInterval"))
        sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const
{
    return PlaceCallback(Where::AtEnd, 0.0, std::move(callback), "AppendCallback");
}

SequenceHandle SequenceHandle::InsertCallback(float time, std::function<void()> callback) const
{
    return PlaceCallback(Where::AtTime, time, std::move(callback), "InsertCallback");
}

SequenceHandle SequenceHandle::Place(Where where, double time, TweenHandle tween, const char* operation) const
{
    Sequence* sequence = Buildable(Library::FindFor(*this, operation), operation);
    if (!sequence)
        return *this;
    // Appending tweens of 2 and 1 seconds starts them at 0 and 2; a Join then starts at 2, and the
    // next Append at 3 if the joined tween lasts no more than 1 second. In an empty sequence both
    // choices give 0.
    if (where == Where::AtEnd)
        time = sequence->End();
    else if (where == Where::WithLastPart)
        time = sequence->LastPartStart();
    if (!ValidTime(time, operation))
        return *this;
    TweenObject* part = Library::Find(tween);
    const char* refusal = nullptr;
    // The null test must come first, as the later ones use the part. The first match gives the
    // logged reason. An endless tween is refused because it has no end after which another part
    // could be placed.
    if (!part)
        refusal = "a tween that is not active";
    else if (part->IsNested())
        refusal = "a tween that is inside a sequence already";
    else if (part->HasStarted() || part->Clock() > 0.0)
        refusal = "a tween that has started";
    else if (part->IsEndless())
        refusal = "an endless tween";
    else if (sequence->IsSelfOrAncestor(*part))
        refusal = "itself";
    if (refusal) {
        TweenLog::Warning(std::string(operation) + ": a sequence cannot take " + refusal + "; ignored");
        return *this;
    }
    // Buildable and ValidTime have already tested everything Insert refuses, so its result is not
    // needed.
    sequence->Insert(time, *part);
    return *this;
}

SequenceHandle SequenceHandle::PlaceCallback(Where where, double time, std::function<void()> callback,
    const char* operation) const
{
    Sequence* sequence = Buildable(Library::FindFor(*this, operation), operation);
    if (!sequence)
        return *this;
    // Callbacks are placed only at the end or at a given time; no caller passes WithLastPart.
    if (where == Where::AtEnd)
        time = sequence->End();
    if (!ValidTime(time, operation))
        return *this;
    // An empty function is turned away before it takes a place in the layout.
    if (!callback) {
        TweenLog::Warning(std::string(operation) + " without a callback; ignored");
        return *this;
    }
    sequence->InsertCallback(time, std::move(callback));
    return *this;
}

} // namespace Tween
