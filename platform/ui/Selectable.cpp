/*
 * Keeps the pressed flag in step with interactability: a press sets it only while interaction is
 * allowed, while release, disabling and turning interactable off clear it.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace UI {

void Selectable::SetInteractable(bool value)
{
    _interactable = value;
    if (!value)
        _isPointerDown = false;
}

bool Selectable::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (IsInteractable())
        _isPointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData&)
{
    // Cleared without asking IsInteractable, so a widget blocked by a canvas group mid-press is
    // still released.
    _isPointerDown = false;
}

void Selectable::OnCreate()
{
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable()
{
    _isPointerDown = false;
}

} // namespace UI
