/*
 * Finds the canvas a graphic belongs to by climbing the transform parents, starting at the
 * graphic's own object.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace UI {

Canvas* Graphic::canvas() const
{
    for (Engine::Transform* at = GetTransform(); at; at = at->parent()) {
        auto* found = at->GetSceneObject()->GetComponent<Canvas>();
        // A disabled canvas is passed over and the climb goes on.
        if (found && found->Enabled())
            return found;
    }
    return nullptr;
}

} // namespace UI
