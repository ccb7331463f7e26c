#pragma once
// WheelCrashBarricade: a tyre or a hole on the road that a wheel of the bus can hit (scene
// component). One contact raises one OnHit: any collider that enters while none is inside since
// the last exit raises it, any collider that leaves makes it ready again. A hazard deactivated
// while touched never hears that exit, so it is made ready again when it is enabled.
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/RoadType.h"
#include "gameplay/ride/WheelCrashBarricadeType.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collider2D.h"

namespace DorloBus::Runner {

class WheelCrashBarricade : public Engine::Component {
public:
    // The collider that touched the hazard, the hazard's kind, its scene object and road type.
    QEV::PlainEvent<void(Engine::Collider2D&, DorloBus::Runner::WheelCrashBarricadeType, Engine::SceneObject&, RoadType)>
        OnHit;

    DorloBus::Runner::WheelCrashBarricadeType WheelCrashBarricadeType() const { return _type; }
    void SetWheelCrashBarricadeType(DorloBus::Runner::WheelCrashBarricadeType type) { _type = type; }

    RoadType _roadType { RoadType::Road1 };

    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;

private:
    DorloBus::Runner::WheelCrashBarricadeType _type { WheelCrashBarricadeType::Tire };
    bool _isHit { false };
};

} // namespace DorloBus::Runner
