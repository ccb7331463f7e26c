/*
 * Turns the bus's contact with a road block into an OnHit event and leaves the consequences to its
 * handlers.
 */
#include "gameplay/ride/Barricade.h"

#include "gameplay/ride/BusController.h"
#include "platform/physics2d/Collider2D.h"

namespace DorloBus::Runner {

void Barricade::OnTriggerEnter(Engine::Collider2D& other)
{
    if (other.GetComponent<BusController>() != nullptr)
        OnHit.Invoke(GetTransform()->position(), *GetSceneObject(), _roadType);
}

} // namespace DorloBus::Runner
