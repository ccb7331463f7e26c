/*
 * Connects a button component's clicks to a virtual method when the object is created, so a
 * derived class supplies only the reaction.
 */
#include "core/ui/ButtonClickHandler.h"

#include "core/ui/RectTransformUtils.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Log.h"

namespace QEV {

void ButtonClickHandler::OnCreate()
{
    rectTransform = GetSceneObject()->GetRectTransform();
    button = GetComponent<UI::Button>();
    if (button) {
        Engine::Handle<ButtonClickHandler> self(this);
        button->onClick.AddListener([self] {
            if (ButtonClickHandler* handler = self.Get())
                handler->OnButtonClick();
        });
    } else {
        // Only the click wiring is lost here; the animator and pivot steps below still run.
        Engine::Log::Error("ButtonClickHandler: there is no Button on " + name());
    }
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    if (center_pivot && rectTransform)
        RectTransformUtils::CenterPivot(*rectTransform);
}

} // namespace QEV
