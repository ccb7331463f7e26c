#pragma once
// A tween made of other tweens and callbacks, each placed at a time of one timeline. The length
// of a loop is the end of its last part (intervals count). Sequences ease linearly by default.
//
// Playing: when the sequence's time moves forward, its parts are moved in start order, each to
// its own local time, and a callback runs when the time passes over its moment (at the start of a
// loop, the moment 0 counts as passed). When its time moves backward (the backward leg of a yoyo
// loop, a restart, a backward Goto) the parts are moved back in reverse order, silently.
// Restart loops put every part back at its start before the next loop.
//
// Lifetime: the sequence owns its parts: they stay in the library's table (their handles answer
// queries) but only the sequence moves them, and killing it kills them without callbacks.
// The layout is fixed at the first render. Owned by the Library like every TweenObject.
#include "platform/tween/TweenObject.h"

#include <functional>
#include <vector>

namespace Tween {

class Sequence final : public TweenObject {
public:
    static constexpr TweenKind KindOf = TweenKind::Sequence;
    Sequence() : TweenObject(KindOf) { }

    // Building; false (with a warning) when refused. The library checks the part's state.
    bool Insert(double time, TweenObject& part);
    bool InsertCallback(double time, std::function<void()> callback);
    bool AppendInterval(double seconds);
    double End() const { return _end; }
    double LastPartStart() const { return _lastPartStart; }
    bool IsLocked() const { return HasStarted(); }
    // True when `tween` is this sequence or a sequence above it.
    bool IsSelfOrAncestor(const TweenObject& tween) const;

    bool PartLinksAlive() const override;
    void KillParts() override;
    // Its own OnPause, then that of every part under way (started, not complete), in start order.
    void CallPauseCallbacks() override;

protected:
    void Walk(double from, double to, bool fresh, RenderMode mode) override;
    void Rewind() override;
    void ResetKind() override;

private:
    struct Part {
        double start { 0.0 };
        double end { 0.0 };
        TweenHandle tween {}; // null for a callback
        std::function<void()> callback;
    };

    void Place(Part part);
    double EasedTime(double localTime) const;

    std::vector<Part> _parts; // by start time; parts of one start in the order they were added
    double _end { 0.0 };
    double _lastPartStart { 0.0 };
};

} // namespace Tween
