/*
 * Gives the touching bus its boost and then hides the object; other colliders leave it in place.
 */
#include "gameplay/ride/Speed.h"

#include "gameplay/ride/BusController.h"
#include "platform/physics2d/Collider2D.h"

namespace DorloBus::Runner {

void Speed::OnTriggerEnter(Engine::Collider2D& other)
{
    BusController* bus = other.GetComponent<BusController>();
    if (bus == nullptr)
        return;
    bus->BoostCar();
    GetSceneObject()->SetActive(false);
}

} // namespace DorloBus::Runner
