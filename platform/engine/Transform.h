#pragma once
// Transform: where a scene object sits in its hierarchy and in space. Every scene object has
// exactly one; the object owns it, it has no hooks and cannot be destroyed on its own.
// GetComponent<Transform>() finds it. Its kind (TransformKind) says whether it acts as a
// RectTransform: every transform is made as a RectTransform object, so that an object can become
// a UI object in place. Ask SceneObject::GetRectTransform (or GetComponent<RectTransform>) for
// the rectangle, never a cast: a plain one answers null there.
//
// Hierarchy: a parent (null for a scene's root object) and children in sibling order. A root's
// sibling order is its order among its scene's roots.
// Space: local position, local Euler angles (degrees) and local scale. World values go through
// the parents with translation, scale and rotation about z; rotation about x and y is stored but
// ignored by the space math (the game is 2-D).
//
// Changing the parent may change whether the object is active in the hierarchy; its enable or
// disable hooks then run at once, as for SetActive.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

class Transform : public Component {
public:
    ~Transform() override;

    TransformKind kind() const { return _kind; }

    // ---- Hierarchy --------------------------------------------------------------------------
    Transform* parent() const { return _parent; }
    // The top-most transform above this one (this one for a root).
    Transform* root() const;

    // Makes this transform a child of the parent (a root of the object's scene for null),
    // appended as the last sibling. worldPositionStays keeps the world position, z rotation and
    // scale by adjusting the local values; otherwise the local values are kept. Setting the
    // current parent again changes nothing. Refused with an error log: a parent that is this
    // transform or lies below it, and any change while the object's destruction is being carried
    // out (its destroy hooks or a parent's run): the object goes with the tree it was in.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    size_t ChildCount() const { return _children.size(); }
    // The child at the index, or null (with an error log) outside [0, ChildCount()).
    Transform* GetChild(size_t index) const;
    // The direct child of that name, or null; "a/b" walks down a path of names.
    Transform* Find(std::string_view name) const;
    // True when this transform is the other one or lies below it.
    bool IsChildOf(const Transform* other) const;

    int GetSiblingIndex() const;
    // Moves to the given place among the siblings; indices beyond the end mean the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // ---- Local space ------------------------------------------------------------------------
    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 localEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(Vector3 angles) { _localEulerAngles = angles; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    // ---- World space ------------------------------------------------------------------------
    Vector3 position() const;
    void SetPosition(Vector3 position);
    // x and y: the sums of the local x and y angles; z: the sum of the z angles in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 angles);
    // The product of the local scales up to the root (rotation ignored).
    Vector3 lossyScale() const;

    // A point of this transform's local space in world space, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // A vector (no translation) from local to world space, and back.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

protected:
    explicit Transform(TransformKind kind);

    // The parent's point of this transform's local space (one level of TransformPoint).
    Vector3 ToParentSpace(Vector3 point) const;
    Vector3 FromParentSpace(Vector3 point) const;
    void SetKind(TransformKind kind) { _kind = kind; }

private:
    friend class SceneObject;
    friend class Lifecycle;

    // The list this transform's siblings live in is its parent's children, or for a root its
    // scene's roots; these move within it.
    void MoveToSiblingIndex(size_t index);

    TransformKind _kind { TransformKind::Plain };
    Transform* _parent { nullptr };
    std::vector<Transform*> _children;
    Vector3 _localPosition {};
    Vector3 _localEulerAngles {};
    Vector3 _localScale { 1.0f, 1.0f, 1.0f };
};

} // namespace Engine

#include "platform/engine/RectTransform.h"
