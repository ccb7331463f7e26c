/*
 * Converts between the content's place and a 0 to 1 position per axis. Reading and setting both
 * measure through Bounds, in the viewport's space, and nothing is cached, so content moved or
 * resized elsewhere is picked up at the next call.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace UI {

Engine::RectTransform* ScrollRect::ViewRect() const
{
    Engine::RectTransform* view = _viewport.Get();
    return view ? view : GetSceneObject()->GetRectTransform();
}

bool ScrollRect::Bounds(Engine::Rect& view, Engine::Rect& content) const
{
    Engine::RectTransform* viewRect = ViewRect();
    Engine::RectTransform* contentRect = _content.Get();
    if (!viewRect || !contentRect)
        return false;
    view = viewRect->rect();
    auto corners = contentRect->GetWorldCorners();
    Engine::Vector3 low = viewRect->InverseTransformPoint(corners[0]);
    Engine::Vector3 high = viewRect->InverseTransformPoint(corners[2]);
    // The corners are sorted because a mirrored transform can swap them, and the size must stay
    // positive.
    content = Engine::Rect::MinMax(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y));
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const
{
    Engine::Rect view, content;
    if (!Bounds(view, content))
        return 0.0f;
    float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
    if (hidden <= 1e-4f)
        return 0.0f;
    float offset = axis == 0 ? view.xMin() - content.xMin() : view.yMin() - content.yMin();
    // Not clamped: content placed beyond its edges reads below 0 or above 1.
    return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(Engine::Vector2 position)
{
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float position)
{
    // A NaN would pass through the clamp below and end up in the content's position.
    if ((axis == 0 && !_horizontal) || (axis == 1 && !_vertical) || !std::isfinite(position))
        return;
    Engine::Rect view, content;
    if (!Bounds(view, content))
        return;
    float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
    if (hidden <= 1e-4f)
        return;
    position = std::clamp(position, 0.0f, 1.0f);
    float current = axis == 0 ? content.xMin() : content.yMin();
    // A view from 0 to 100 and content 300 wide hide 200, so position 0.25 puts the content's left
    // edge at -50; reading it back gives 50 / 200 = 0.25.
    float wanted = (axis == 0 ? view.xMin() : view.yMin()) - position * hidden;
    Engine::Vector3 shift = axis == 0 ? Engine::Vector3 { wanted - current, 0.0f } : Engine::Vector3 { 0.0f, wanted - current };
    // The shift is in the viewport's space; the content moves in its parent's.
    Engine::RectTransform* contentRect = _content.Get();
    Engine::Vector3 world = ViewRect()->TransformVector(shift);
    Engine::Transform* parent = contentRect->parent();
    Engine::Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    contentRect->SetAnchoredPosition(contentRect->anchoredPosition() + local.XY());
}

} // namespace UI
