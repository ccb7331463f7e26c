/*
 * Switches its whole object off as soon as it is created.
 */
#include "core/ui/UpdateAppButton.h"

#include "platform/engine/SceneObject.h"

namespace QEV {

void UpdateAppButton::OnCreate() { GetSceneObject()->SetActive(false); }

} // namespace QEV
