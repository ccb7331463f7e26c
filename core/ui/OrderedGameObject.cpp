/*
 * Ties a scene object's enabling and disabling to its place in the ordered view stack.
 */
#include "core/ui/OrderedGameObject.h"

#include "core/ui/OrderedViewsManager.h"
#include "platform/engine/SceneObject.h"

namespace QEV {

void OrderedGameObject::OnEnable()
{
    if (!_switching)
        OrderedViewsManager::AddView(this, 0);
}

void OrderedGameObject::OnDisable()
{
    if (!_switching)
        OrderedViewsManager::RemoveView(this);
}

void OrderedGameObject::OnDestroy()
{
    OrderedViewsManager::RemoveView(this);
}

void OrderedGameObject::OnVisibilityChanged(bool visible)
{
    // Covers the OnEnable or OnDisable that SetActive causes; without it, hiding the object would
    // unregister the view.
    _switching = true;
    GetSceneObject()->SetActive(visible);
    _switching = false;
    if (visible)
        OnShown.Invoke();
    else
        OnHide.Invoke();
}

} // namespace QEV
