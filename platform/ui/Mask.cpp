/*
 * Tests a screen point against the rectangle of the mask's own object; without a rectangle no
 * point is inside.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

namespace UI {

bool Mask::Contains(Engine::Vector2 screenPoint) const
{
    const Engine::RectTransform* rect = GetSceneObject()->GetRectTransform();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

} // namespace UI
