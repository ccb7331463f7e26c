#include "gameplay/ride/Road.h"

#include "gameplay/ride/BusController.h"
#include "gameplay/ride/Spawner.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/Library.h"

namespace DorloBus::Runner {

void Road::OnTriggerEnter(Engine::Collider2D& other)
{
    if (other.GetComponent<BusController>() == nullptr || _jump.IsPlaying())
        return;
    // One delayed call for the road's whole life, replayed at each entry: a ride makes no new
    // tween per jump.
    if (_jump.IsActive()) {
        _jump.Restart();
        return;
    }
    _jump = Tween::Library::DelayedCall(*this, jumpDelay, [this] { ChangePosition(); }, true).SetAutoKill(false);
}

void Road::ChangePosition()
{
    if (const Engine::Transform* next = _nextPointTransform.Get())
        GetTransform()->SetPosition(next->position());
    if (Spawner* spawner = _spawner.Get())
        spawner->Spawn();
    OnChangePosition.Invoke(_roadType);
}

} // namespace DorloBus::Runner
