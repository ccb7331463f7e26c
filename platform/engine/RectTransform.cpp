/*
 * Computes UI layout from anchors, pivot, anchored position and size delta each time it is asked.
 * Sizes and positions resolve upwards: rect() needs the parent's rectangle, which needs its own
 * parent's, until a transform that is not of kind Rect ends the chain. No result is cached here,
 * so a change to an ancestor shows in the next call.
 */
#include "platform/engine/RectTransform.h"

#include <algorithm>

namespace Engine {

RectTransform::RectTransform(TransformKind kind)
    : Transform(kind)
{
}

void RectTransform::BecomeRect()
{
    // Must be read before the kind changes; afterwards localPosition() would add the anchor
    // reference. Setting it back then converts it to an anchored position.
    Vector3 keep = localPosition();
    SetKind(TransformKind::Rect);
    SetLocalPosition(keep);
}

Rect RectTransform::ParentRect() const
{
    // Every transform is a RectTransform object; a plain one has no rectangle.
    const Transform* parentTransform = parent();
    if (!parentTransform || parentTransform->kind() != TransformKind::Rect)
        return {};
    return static_cast<const RectTransform*>(parentTransform)->rect();
}

Vector2 RectTransform::AnchorReference() const
{
    Rect parentRect = ParentRect();
    // The pivot picks the point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4
    // of the parent's size, measured from its minimum corner.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Rect RectTransform::rect() const
{
    // Anchors 0 and 1 in a parent 200 wide with size delta -20 give width 180; pivot 0.5 then puts
    // the left edge at -90.
    Vector2 size = Vector2::Scale(ParentRect().size(), _anchorMax - _anchorMin) + _sizeDelta;
    return { -_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y };
}

Vector3 RectTransform::localPosition() const
{
    if (!ActsAsRect())
        return Transform::localPosition();
    Vector2 reference = AnchorReference();
    return { reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, Transform::localPosition().z };
}

void RectTransform::SetLocalPosition(Vector3 position)
{
    if (!ActsAsRect()) {
        Transform::SetLocalPosition(position);
        return;
    }
    Vector2 reference = AnchorReference();
    _anchoredPosition = { position.x - reference.x, position.y - reference.y };
    // While acting as a rectangle, x and y live in the anchored position and the base keeps only
    // z.
    Transform::SetLocalPosition({ 0.0f, 0.0f, position.z });
}

Vector2 RectTransform::offsetMin() const
{
    // With anchored position 10, size delta 100 and pivot 0.5, the offsets are -40 here and 60 in
    // offsetMax().
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    // Read first, because offsetMax() depends on both fields changed below; this holds the
    // opposite corner still.
    Vector2 max = offsetMax();
    _sizeDelta = max - offset;
    _anchoredPosition = offset + Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const
{
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    Vector2 min = offsetMin();
    _sizeDelta = offset - min;
    _anchoredPosition = min + Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    // In a parent 200 wide with anchors 0 and 1, asking for 150 stores -50. The anchored position
    // stays, so the rectangle grows or shrinks about its pivot.
    Vector2 parentSize = ParentRect().size();
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

void RectTransform::StretchToParent()
{
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _sizeDelta = Vector2::Zero();
    _anchoredPosition = Vector2::Zero();
}

Rect RectTransform::RectInParent() const
{
    Rect own = rect();
    Vector3 at = localPosition();
    Vector3 scale = localScale();
    // The own rectangle is measured from the pivot, so scaling leaves the pivot in place. A
    // negative scale gives a negative size, which Rect's edge accessors sort.
    return { at.x + own.x * scale.x, at.y + own.y * scale.y, own.width * scale.x, own.height * scale.y };
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    Rect own = rect();
    return {
        TransformPoint({ own.xMin(), own.yMin(), 0.0f }),
        TransformPoint({ own.xMin(), own.yMax(), 0.0f }),
        TransformPoint({ own.xMax(), own.yMax(), 0.0f }),
        TransformPoint({ own.xMax(), own.yMin(), 0.0f }),
    };
}

Rect RectTransform::ScreenRect() const
{
    auto corners = GetWorldCorners();
    // Starts from a real corner, since starting at zero would stretch the bounds to the origin.
    // For a rotated rectangle the result is the larger enclosing box.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

} // namespace Engine
