#pragma once
// A tween of a 3D vector (a position, a set of Euler angles): from the getter's value at its start
// (after its delay; read once per life) to an end value, every component eased alike, handing each
// value to a setter. Incremental loops add the range once per loop; speed-based tweens move the
// straight distance between start and end. Snapping rounds every component to a whole number.
// Owned by the Library like every TweenObject. A getter or setter that throws kills the tween.
#include "platform/engine/Vector.h"
#include "platform/tween/TweenObject.h"

#include <functional>

namespace Tween {

class VectorTween final : public TweenObject {
public:
    static constexpr TweenKind KindOf = TweenKind::Vector;
    VectorTween() : TweenObject(KindOf) { }

    void Setup(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
        Engine::Vector3 endValue, float duration);
    void SetSnapping(bool on) { _snapping = on; }

    Engine::Vector3 StartValue() const { return _from; }
    Engine::Vector3 EndValue() const { return _to; }

protected:
    void Startup() override;
    void Walk(double from, double to, bool fresh, RenderMode mode) override;
    void Rewind() override;
    void ResetKind() override;
    double Distance() override;

private:
    void Show(float progress, double increments);

    std::function<void(Engine::Vector3)> _setter;
    Engine::Vector3 _from {};
    Engine::Vector3 _to {};
    bool _snapping { false };
    std::function<Engine::Vector3()> _getter;
};

} // namespace Tween
