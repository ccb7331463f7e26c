/*
 * Climbs from the drawn object through its parents to the nearest active, enabled group, passing
 * over disabled ones.
 */
#include "platform/engine/SortingGroup.h"

#include "platform/engine/Transform.h"

namespace Engine {

const SortingGroup* SortingGroup::Enclosing(const Component& drawn)
{
    for (const Transform* at = drawn.GetTransform(); at; at = at->parent()) {
        const SortingGroup* group = at->GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled())
            return group;
    }
    return nullptr;
}

} // namespace Engine
