#include "gameplay/ride/Spawner.h"

namespace DorloBus::Runner {

void Spawner::HideAllObjects() { }

} // namespace DorloBus::Runner
