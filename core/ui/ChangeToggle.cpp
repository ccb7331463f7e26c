/*
 * Redraws a two-state flag for the new state, then passes that state on to the listeners.
 */
#include "core/ui/ChangeToggle.h"

#include "platform/engine/SceneObject.h"

namespace QEV {

void CanvasConstructor::ChangeToggle::OnChange(bool isOn)
{
    if (UI::Image* flag = background.Get()) {
        flag->SetColor(isOn ? FlagOnColor : FlagOffColor);
        if (Engine::RectTransform* rect = flag->GetSceneObject()->GetRectTransform()) {
            rect->SetAnchorMin(isOn ? Engine::Vector2 { 0.0f, 0.0f } : Engine::Vector2 { 0.5f, 0.0f });
            rect->SetAnchorMax(isOn ? Engine::Vector2 { 0.5f, 1.0f } : Engine::Vector2 { 1.0f, 1.0f });
        }
    }
    // Raised after the redraw, and also when the flag is gone.
    OnChangeEvent.Invoke(this, isOn);
}

} // namespace QEV
