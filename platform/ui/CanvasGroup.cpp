#include "platform/ui/CanvasGroup.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace UI {

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
}

namespace {

// Calls visit on every enabled group that governs the object, from its own object upwards; the
// walk ends after the level of a group that ignores its parent groups. Visit answers false to
// stop at once.
template <class Visit>
void ForEachGoverningGroup(const Engine::SceneObject& object, Visit&& visit)
{
    for (const Engine::Transform* at = object.GetTransform(); at; at = at->parent()) {
        const Engine::SceneObject& owner = *at->GetSceneObject();
        bool ignoreAbove = false;
        for (size_t i = 0; i < owner.ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(owner.GetComponentAt(i));
            if (!group || !group->Enabled() || group->IsDestroyRequested())
                continue;
            if (!visit(*group))
                return;
            ignoreAbove = ignoreAbove || group->ignoreParentGroups();
        }
        if (ignoreAbove)
            return;
    }
}

} // namespace

bool CanvasGroup::AllowsInteraction(const Engine::SceneObject& object)
{
    bool allowed = true;
    ForEachGoverningGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const Engine::SceneObject& object)
{
    float alpha = 1.0f;
    ForEachGoverningGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

} // namespace UI
