/*
 * Keeps the list of enabled raycasters and finds the graphic under a point. Raycast settles the
 * sorting order and sequence to start with, then Visit walks the objects depth first, parents
 * before children, and overwrites the best hit whenever a graphic ranks above it. The best hit is
 * passed in and out, so several raycasters can compete for one result.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

#include <algorithm>

namespace UI {

void GraphicRaycaster::OnEnable()
{
    // Dropping its own entry first keeps the list free of duplicates; entries of destroyed
    // raycasters go at the same time.
    std::erase_if(_enabled, [this](const Engine::Handle<GraphicRaycaster>& handle) { return !handle || handle.Get() == this; });
    _enabled.push_back(this);
}

void GraphicRaycaster::OnDisable()
{
    std::erase_if(_enabled, [this](const Engine::Handle<GraphicRaycaster>& handle) { return !handle || handle.Get() == this; });
}

void GraphicRaycaster::Raycast(Engine::Vector2 screenPoint, RaycastHit& best) const
{
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !IsActiveAndEnabled())
        return;
    const Canvas* root = canvas->rootCanvas();
    // The root's raycaster walks the nested canvases too; walking them twice would muddle depths.
    if (root != canvas) {
        // A nested canvas is walked from here only when its root has no active raycaster to do it.
        const auto* rootRaycaster = root->GetComponent<GraphicRaycaster>();
        if (rootRaycaster && rootRaycaster->IsActiveAndEnabled())
            return;
    }
    // A nested canvas with order 5 but no override, under a root with order 0, is walked with 0.
    int sortingOrder = canvas->overrideSorting() || canvas == root ? canvas->sortingOrder() : root->sortingOrder();
    Walk walk { screenPoint, root->enableSequence(), 0 };
    Visit(*GetTransform(), sortingOrder, walk, best);
}

void GraphicRaycaster::Visit(Engine::Transform& at, int sortingOrder, Walk& walk, RaycastHit& best)
{
    Engine::SceneObject& object = *at.GetSceneObject();
    if (!object.ActiveSelf() || object.IsDying())
        return;
    // Counts visited objects over the whole walk, not nesting: root 1, first child 2, its child 3,
    // the root's second child 4. Later objects therefore get higher depths.
    ++walk.depth;
    Graphic* graphic = nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component* component = object.GetComponentAt(i);
        if (!component || !component->Enabled() || component->IsDestroyRequested())
            continue;
        // Returning here skips the children as well, so the group blocks its whole subtree.
        if (auto* group = dynamic_cast<CanvasGroup*>(component); group && !group->blocksRaycasts())
            return;
        if (auto* mask = dynamic_cast<Mask*>(component); mask && !mask->Contains(walk.point))
            return;
        // The order is passed by value, so an override reaches this object and its descendants but
        // not its siblings. Raycast has already settled the order for the starting object, at
        // depth 1.
        if (auto* nested = dynamic_cast<Canvas*>(component); nested && nested->overrideSorting() && walk.depth > 1)
            sortingOrder = nested->sortingOrder();
        if (auto* found = dynamic_cast<Graphic*>(component); found && !graphic && found->raycastTarget())
            graphic = found;
    }
    if (graphic && best.IsAbove(sortingOrder, walk.sequence, walk.depth)) {
        const Engine::RectTransform* rect = object.GetRectTransform();
        if (rect && rect->ContainsScreenPoint(walk.point))
            best = { graphic, sortingOrder, walk.sequence, walk.depth };
    }
    // Children are visited even when the point is outside this object's rectangle, as they may
    // extend beyond it.
    for (size_t i = 0; i < at.ChildCount(); ++i)
        Visit(*at.GetChild(i), sortingOrder, walk, best);
}

} // namespace UI
