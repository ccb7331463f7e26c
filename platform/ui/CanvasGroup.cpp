#include "platform/ui/CanvasGroup.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace UI {

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
}

bool CanvasGroup::AllowsInteraction(const Engine::SceneObject& object)
{
    for (const Engine::Transform* at = object.GetTransform(); at; at = at->parent()) {
        const Engine::SceneObject& owner = *at->GetSceneObject();
        bool ignoreAbove = false;
        for (size_t i = 0; i < owner.ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(owner.GetComponentAt(i));
            if (!group || !group->Enabled() || group->IsDestroyRequested())
                continue;
            if (!group->interactable())
                return false;
            ignoreAbove = ignoreAbove || group->ignoreParentGroups();
        }
        if (ignoreAbove)
            break;
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const Engine::SceneObject& object)
{
    float alpha = 1.0f;
    for (const Engine::Transform* at = object.GetTransform(); at; at = at->parent()) {
        const Engine::SceneObject& owner = *at->GetSceneObject();
        bool ignoreAbove = false;
        for (size_t i = 0; i < owner.ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(owner.GetComponentAt(i));
            if (!group || !group->Enabled() || group->IsDestroyRequested())
                continue;
            alpha *= group->alpha();
            ignoreAbove = ignoreAbove || group->ignoreParentGroups();
        }
        if (ignoreAbove)
            break;
    }
    return alpha;
}

} // namespace UI
