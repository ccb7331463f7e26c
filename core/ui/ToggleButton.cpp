/*
 * Wires an object's toggle to OnValueChanged, which derived classes implement, and prepares its
 * animator and pivot once at creation.
 */
#include "core/ui/ToggleButton.h"

#include "core/ui/RectTransformUtils.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Log.h"

namespace QEV {

// A derived class that overrides this must still call it, or both handles stay empty and
// OnValueChanged is never connected.
void ToggleButton::OnCreate()
{
    rectTransform = GetSceneObject()->GetRectTransform();
    toggle = GetComponent<UI::Toggle>();
    if (toggle) {
        Engine::Handle<ToggleButton> self(this);
        // The listener calls a virtual method, so the change reaches the derived class.
        toggle->onValueChanged.AddListener([self](bool value) {
            if (ToggleButton* handler = self.Get())
                handler->OnValueChanged(value);
        });
    } else {
        Engine::Log::Error("ToggleButton: there is no Toggle on " + name());
    }
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    if (center_pivot && rectTransform)
        RectTransformUtils::CenterPivot(*rectTransform);
}

void ToggleButton::SetToggle(bool param)
{
    if (UI::Toggle* target = toggle.Get())
        target->SetIsOn(param);
}

} // namespace QEV
