#pragma once
// Speed: a speed boost on the road (scene component). The bus (a collider whose object carries
// the BusController) that touches it gets BoostCar, and the boost deactivates itself.
#include "gameplay/ride/BaseRoadObject.h"

namespace DorloBus::Runner {

class Speed : public BaseRoadObject {
public:
    void OnTriggerEnter(Engine::Collider2D& other) override;
};

} // namespace DorloBus::Runner
