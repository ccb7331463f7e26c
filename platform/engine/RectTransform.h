#pragma once
// RectTransform: the transform of UI objects, a rectangle laid out in its parent's rectangle.
// Every transform is made as one; it acts as one (layout, GetRectTransform) once its kind is
// Rect, and as a plain Transform before.
//
// Layout (x and y; z of the local position is kept as set):
// - the parent's rectangle is the parent RectTransform's rect(), or an empty rectangle at the
//   parent's origin when the parent is a plain Transform or there is none;
// - the anchors (anchorMin, anchorMax: normalized points of the parent's rectangle) span the
//   anchor box; the size is the anchor box's size plus sizeDelta;
// - the pivot (normalized point of the own rectangle) sits at the point of the anchor box chosen
//   by the pivot, moved by anchoredPosition; the local position is that pivot point.
// So rect() is { -pivot * size, size } in the own local space, and setting the local position
// sets anchoredPosition. Changing the parent with worldPositionStays false keeps the layout values.
//
// Screen rectangle: a screen-space overlay canvas lays its world space out in screen pixels
// (origin lower left), so ScreenRect() is the world-space bounds of the four corners.
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"

#include <array>

namespace Engine {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // ---- Layout values (defaults: anchors and pivot at the centre, size 100 x 100) ----------
    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { _sizeDelta = size; }

    // The lower-left and upper-right corners relative to the anchor box's corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Sets sizeDelta so that the size along the axis is this, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent rectangle: anchors 0 and 1, no offsets.
    void StretchToParent();

    // ---- Computed rectangles ----------------------------------------------------------------
    // In the own local space (origin at the pivot).
    Rect rect() const;
    // In the parent's local space (local position and scale applied, rotation ignored).
    Rect RectInParent() const;
    // The parent's rectangle that the anchors refer to.
    Rect ParentRect() const;
    // World-space corners: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // World-space bounds of the corners: the screen rectangle for hit tests.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 point) const { return ScreenRect().Contains(point); }

    // ---- Transform --------------------------------------------------------------------------
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    friend class SceneObject;
    explicit RectTransform(TransformKind kind);
    // Plain to Rect, in place: the layout values start at their defaults and the local position
    // is kept (it becomes the anchored position).
    void BecomeRect();
    bool ActsAsRect() const { return kind() == TransformKind::Rect; }
    // The parent-space point of the anchor box that the pivot refers to.
    Vector2 AnchorReference() const;

    Vector2 _anchorMin { 0.5f, 0.5f };
    Vector2 _anchorMax { 0.5f, 0.5f };
    Vector2 _pivot { 0.5f, 0.5f };
    Vector2 _anchoredPosition {};
    Vector2 _sizeDelta { 100.0f, 100.0f };
};

} // namespace Engine
