/*
 * Gates OnHit with one flag, set by an enter and cleared by an exit or by enabling.
 */
#include "gameplay/ride/WheelCrashBarricade.h"

#include "platform/engine/SceneObject.h"

namespace DorloBus::Runner {

void WheelCrashBarricade::OnEnable() { _isHit = false; }

void WheelCrashBarricade::OnTriggerEnter(Engine::Collider2D& other)
{
    if (_isHit)
        return;
    // Set before the handlers run, so an enter that arrives during Invoke raises no second OnHit.
    _isHit = true;
    OnHit.Invoke(other, _type, *GetSceneObject(), _roadType);
}

void WheelCrashBarricade::OnTriggerExit(Engine::Collider2D& other)
{
    (void)other;
    _isHit = false;
}

} // namespace DorloBus::Runner
