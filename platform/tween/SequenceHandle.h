#pragma once
// A handle to a sequence: a tween made of other tweens and callbacks laid out on one timeline.
// Build it before it starts (before the first advance after its creation); once it has started,
// its layout is fixed and every building call is refused with a warning. A tween that joins a
// sequence must be alive, not started, not endless, and not inside a sequence already; from then
// on the sequence plays, pauses and kills it. On a dead handle every call is a no-op.
#include "platform/tween/TweenHandle.h"

#include <functional>

namespace Tween {

struct SequenceHandle : TweenHandle {
    SequenceHandle() = default;
    explicit SequenceHandle(TweenHandle handle) : TweenHandle(handle) { }

    // Puts the tween at the end of the sequence.
    SequenceHandle Append(TweenHandle tween) const;
    // Puts the tween at the start of the last appended (or joined) one, so that they play together.
    SequenceHandle Join(TweenHandle tween) const;
    // Puts the tween at a time of the sequence (seconds from its start).
    SequenceHandle Insert(float time, TweenHandle tween) const;
    // Adds empty time at the end.
    SequenceHandle AppendInterval(float seconds) const;
    // Adds a callback at the end, or at a time of the sequence.
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float time, std::function<void()> callback) const;

private:
    enum class Where { AtTime, AtEnd, WithLastPart };
    SequenceHandle Place(Where where, double time, TweenHandle tween, const char* operation) const;
    SequenceHandle PlaceCallback(Where where, double time, std::function<void()> callback, const char* operation) const;
};

} // namespace Tween
