/*
 * Maintains the parent and child links of the scene tree and converts between local and world
 * space. World values are not cached: each read walks the parent chain, so a changed local value
 * shows at once in the objects below. Going outwards, a point is scaled, rotated and moved at each
 * level; coming back, the same steps are undone in reverse, starting at the root. A child's order
 * lives in its parent's list and a root's in its scene, so relinking must keep that list and
 * _parent in step.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

Vector3 RotateZ(Vector3 v, float degrees)
{
    if (degrees == 0.0f)
        return v;
    float radians = degrees * kDegreesToRadians;
    float c = std::cos(radians);
    float s = std::sin(radians);
    // Positive angles turn counter-clockwise: (1, 0) turned by 90 degrees gives about (0, 1).
    return { v.x * c - v.y * s, v.x * s + v.y * c, v.z };
}

float SafeDivide(float value, float by)
{
    // A scale this close to zero has no usable inverse, so the answer is 0 instead of infinity or
    // NaN.
    return std::fabs(by) < 1e-12f ? 0.0f : value / by;
}

Vector3 Divide(Vector3 a, Vector3 b)
{
    return { SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z) };
}

float Normalize360(float degrees)
{
    // fmod keeps the sign of its input, hence the correction below: 450 gives 90, and -90 stays
    // -90 until 360 is added, giving 270.
    float result = std::fmod(degrees, 360.0f);
    return result < 0.0f ? result + 360.0f : result;
}

} // namespace

Transform::Transform(TransformKind kind)
    : _kind(kind)
{
    _isTransform = true;
}

Transform::~Transform() = default;

// ---- Hierarchy ------------------------------------------------------------------------------

Transform* Transform::root() const
{
    const Transform* at = this;
    while (at->_parent)
        at = at->_parent;
    return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent)
        return;
    // Walks up from the new parent. Meeting this transform there means the move would close a
    // loop, and the walks to the root would then never end.
    for (const Transform* at = parent; at; at = at->_parent) {
        if (at == this) {
            Log::Error("SetParent: '" + name() + "' cannot become a child of itself or of an object below it.");
            return;
        }
    }
    SceneObject* object = GetSceneObject();
    if (object->_destroying) {
        // Its hooks have run or are running: a child moved out of the dying tree would live on
        // as an object whose destroy hooks ran and whose handles still resolve.
        Log::Error("SetParent: '" + name() + "' is being destroyed; its parent cannot change any more.");
        return;
    }
    // Read before relinking, because these values depend on the chain of parents that is about to
    // change.
    bool wasActive = object->ActiveInHierarchy();
    bool wasDying = object->IsDying();
    Vector3 worldPosition = position();
    Vector3 worldAngles = eulerAngles();
    Vector3 worldScale = lossyScale();

    Scene* scene = object->GetScene();
    if (_parent) {
        auto& siblings = _parent->_children;
        // Relies on each child being in its parent's list; erasing at end() would be undefined.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else if (scene) {
        scene->RemoveRoot(object);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        (scene ? scene : SceneManager::CreationScene())->AddRoot(object);
    }

    if (worldPositionStays) {
        // _parent is already the new one, so these setters convert into its space: world x 12
        // under an unturned, unscaled parent at x 10 gives local x 2.
        SetPosition(worldPosition);
        SetEulerAngles(worldAngles);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
        Vector3 local = Divide(worldScale, parentScale);
        // A zero parent scale cannot be undone: keep the local scale along that axis.
        if (std::fabs(parentScale.x) < 1e-12f)
            local.x = _localScale.x;
        if (std::fabs(parentScale.y) < 1e-12f)
            local.y = _localScale.y;
        if (std::fabs(parentScale.z) < 1e-12f)
            local.z = _localScale.z;
        _localScale = local;
    }
    // Reported last, once links and local values are settled, so that code run from here finds the
    // object in its final place.
    if (object->IsDying() != wasDying)
        Lifecycle::DyingStateChanged(*object);
    Lifecycle::ActiveStateChanged(*object, wasActive);
}

Transform* Transform::GetChild(size_t index) const
{
    if (index >= _children.size()) {
        Log::Error("GetChild: index " + std::to_string(index) + " is out of range for '" + name() + "' with "
            + std::to_string(_children.size()) + " children.");
        return nullptr;
    }
    return _children[index];
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (at) {
        // For "a/b" the first pass looks for "a" and the second for "b" below it. Without a slash,
        // substr takes the whole rest. The first child with a matching name is followed and there
        // is no going back, so a later child of the same name is not searched.
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->_children) {
            if (child->name() == segment) {
                next = child;
                break;
            }
        }
        if (!next || slash == std::string_view::npos)
            return const_cast<Transform*>(next);
        at = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const
{
    for (const Transform* at = this; at; at = at->_parent) {
        if (at == other)
            return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (_parent) {
        auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const SceneObject* object = GetSceneObject();
    Scene* scene = object->GetScene();
    return scene ? scene->RootIndex(object) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    // Negative indices mean the first place; the cast alone would turn them into huge ones.
    MoveToSiblingIndex(index < 0 ? 0 : static_cast<size_t>(index));
}

void Transform::SetAsFirstSibling()
{
    MoveToSiblingIndex(0);
}

void Transform::SetAsLastSibling()
{
    // The cast gives the largest size_t, which the min in MoveToSiblingIndex cuts down to the end
    // of a parent's list.
    MoveToSiblingIndex(static_cast<size_t>(-1));
}

void Transform::MoveToSiblingIndex(size_t index)
{
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        // Limited after the erase, so the index counts the remaining siblings: in A, B, C, moving
        // A to 1 gives B, A, C.
        index = std::min(index, siblings.size());
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
        return;
    }
    SceneObject* object = GetSceneObject();
    if (Scene* scene = object->GetScene())
        scene->MoveRoot(object, index);
}

// ---- Space ----------------------------------------------------------------------------------

Vector3 Transform::ToParentSpace(Vector3 point) const
{
    // With scale 2, a turn of 90 degrees and position (5, 0), the point (1, 0) becomes (2, 0),
    // then (0, 2), then (5, 2).
    return localPosition() + RotateZ(Vector3::Scale(_localScale, point), _localEulerAngles.z);
}

Vector3 Transform::FromParentSpace(Vector3 point) const
{
    // Undoes ToParentSpace in reverse order. An axis with zero scale comes back as 0, since its
    // original value is lost.
    return Divide(RotateZ(point - localPosition(), -_localEulerAngles.z), _localScale);
}

Vector3 Transform::position() const
{
    return _parent ? _parent->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 worldPosition)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition);
}

Vector3 Transform::eulerAngles() const
{
    Vector3 sum {};
    for (const Transform* at = this; at; at = at->_parent)
        sum += at->_localEulerAngles;
    // Two levels of 200 degrees add up to 400 and are reported as 40.
    sum.z = Normalize360(sum.z);
    return sum;
}

void Transform::SetEulerAngles(Vector3 angles)
{
    Vector3 parentAngles = _parent ? _parent->eulerAngles() : Vector3 {};
    // With the parent at 270 and 10 wanted, the difference of -260 becomes 100, and 270 + 100 is
    // 10 again after a full turn.
    Vector3 local = angles - parentAngles;
    local.z = Normalize360(local.z);
    _localEulerAngles = local;
}

Vector3 Transform::lossyScale() const
{
    Vector3 product = Vector3::One();
    for (const Transform* at = this; at; at = at->_parent)
        product = Vector3::Scale(product, at->_localScale);
    return product;
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    for (const Transform* at = this; at; at = at->_parent)
        point = at->ToParentSpace(point);
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // The recursion makes the root undo its step first, the opposite order to the loop in
    // TransformPoint.
    if (_parent)
        point = _parent->InverseTransformPoint(point);
    return FromParentSpace(point);
}

Vector3 Transform::TransformVector(Vector3 vector) const
{
    // Positions are left out, so moving an object or its parents does not change the result.
    for (const Transform* at = this; at; at = at->_parent)
        vector = RotateZ(Vector3::Scale(at->_localScale, vector), at->_localEulerAngles.z);
    return vector;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const
{
    if (_parent)
        vector = _parent->InverseTransformVector(vector);
    return Divide(RotateZ(vector, -_localEulerAngles.z), _localScale);
}

} // namespace Engine
