#pragma once
// A tween that only takes time: it has no target. A delayed call is one of these whose
// OnComplete is the call. Owned by the Library like every TweenObject.
#include "platform/tween/TweenObject.h"

namespace Tween {

class IntervalTween final : public TweenObject {
public:
    static constexpr TweenKind KindOf = TweenKind::Interval;
    IntervalTween() : TweenObject(KindOf) { }

    void Setup(float duration) { SetDuration(duration); }

protected:
    void Walk(double, double, bool, RenderMode) override { }
};

} // namespace Tween
