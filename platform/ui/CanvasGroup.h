#pragma once
// CanvasGroup: settings for its object and everything below: an alpha, whether the selectables
// below are interactable and whether the graphics below take pointer hits. Groups combine down
// the hierarchy (any group that says no wins) unless a group ignores the ones above it. Lives
// with its object.
#include "platform/engine/Component.h"

namespace Engine {
class SceneObject;
}

namespace UI {

class CanvasGroup : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // False when an enabled group at or above the object turns interaction off.
    static bool AllowsInteraction(const Engine::SceneObject& object);
    // The alpha the object is drawn with: the product of the alphas of the enabled groups at and
    // above it, up to and including the first that ignores the groups above it (1 without any).
    static float EffectiveAlpha(const Engine::SceneObject& object);

private:
    float _alpha { 1.0f };
    bool _interactable { true };
    bool _blocksRaycasts { true };
    bool _ignoreParentGroups { false };
};

} // namespace UI
