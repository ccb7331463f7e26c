#pragma once
// A reusable set of tween settings and callbacks, applied to any number of tweens with
// TweenHandle::SetAs. A set holds only what was set on it: applying it changes those settings
// and leaves the others as they are, so a call on the handle made after SetAs overrides the set,
// and one made before it is overridden only where the set has a value ("the last one wins").
// Applying runs, in this order: ease, loops, delay, independent update, speed-based, then the
// callbacks (each replaces the tween's callback of its kind). Delay, loops and speed-based are
// refused, as by their own setters, once the tween has started or joined a sequence.
// A plain value: the callbacks are copied into every tween it is applied to.
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <optional>

namespace Tween {

class TweenParams {
public:
    TweenParams& SetEase(Ease ease);
    TweenParams& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenParams& SetDelay(float seconds);
    TweenParams& SetUpdate(bool independentUpdate);
    TweenParams& SetSpeedBased(bool speedBased = true);

    TweenParams& OnStart(std::function<void()> callback);
    TweenParams& OnUpdate(std::function<void()> callback);
    TweenParams& OnStepComplete(std::function<void()> callback);
    TweenParams& OnComplete(std::function<void()> callback);
    TweenParams& OnKill(std::function<void()> callback);
    TweenParams& OnPause(std::function<void()> callback);
    TweenParams& OnWaypointChange(std::function<void(int)> callback);

    // Forgets everything set so far.
    void Clear() { *this = {}; }

    void ApplyTo(TweenHandle tween) const;

private:
    struct Loops {
        int count { 1 };
        LoopType type { LoopType::Restart };
    };

    std::optional<Ease> _ease;
    std::optional<Loops> _loops;
    std::optional<float> _delay;
    std::optional<bool> _independentUpdate;
    std::optional<bool> _speedBased;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onStepComplete;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    std::function<void()> _onPause;
    std::function<void(int)> _onWaypointChange;
};

} // namespace Tween
