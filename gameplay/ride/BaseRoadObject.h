#pragma once
// BaseRoadObject: the common base of the road objects that react to the bus (the barricade, the
// coin, the fuel canister, the speed boost). Scene component.
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class BaseRoadObject : public Engine::Component { };

} // namespace DorloBus::Runner
