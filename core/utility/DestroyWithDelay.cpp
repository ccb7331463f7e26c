/*
 * Schedules the owning object's destruction at start; seconds is read only then.
 */
#include "core/utility/DestroyWithDelay.h"

#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"

namespace QEV::Utility {

void DestroyWithDelay::OnStart() { Engine::Destroy(GetSceneObject(), seconds); }

} // namespace QEV::Utility
