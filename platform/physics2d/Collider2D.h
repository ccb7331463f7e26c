#pragma once
// Collider2D: base of the 2D shapes on a scene object. A collider takes part in physics while it
// is enabled (the component's own flag), its object is active in the hierarchy and it is not being
// destroyed; its physics layer is its object's layer. The shape follows the object's transform
// (position, rotation about z and scale, through the parents) and is read afresh at every query,
// so moving the object moves the shape at once.
//
// A trigger (isTrigger) still answers the point query: touches pick it like any other collider.
// A pair of colliders of which at least one is a trigger makes a trigger contact while their
// shapes overlap (see TriggerContacts.h for the steps, the order and the end of a contact).
// Every collider is listed by Physics2D from construction to destruction, in creation order.
// Main thread only.
#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

#include <cstdint>

namespace Engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // ---- Shape ------------------------------------------------------------------------------
    // The shape's centre relative to the object's position, in the object's local units.
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    // The world-space box around the shape (z: the object's world z, no depth). Answered whether
    // or not the collider takes part in physics.
    virtual Bounds bounds() const = 0;
    // The world point lies inside the shape or on its edge (geometry only). A shape of no area
    // contains no point.
    virtual bool ContainsPoint(Vector2 worldPoint) const = 0;

    // ---- Physics ----------------------------------------------------------------------------
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    // The object's layer.
    int layer() const;
    // Enabled, the object active in the hierarchy, not being destroyed.
    bool TakesPart() const { return IsActiveAndEnabled() && !IsDying(); }
    // ContainsPoint while the collider takes part in physics; false otherwise.
    bool OverlapPoint(Vector2 worldPoint) const { return TakesPart() && ContainsPoint(worldPoint); }
    // Rises by one with every collider made: the order of trigger contacts.
    uint64_t creationSerial() const { return _creationSerial; }

    // Its contacts end when it is destroyed (exit hooks on what still hears them); final, so that
    // no shape forgets it.
    void OnDestroy() final;

protected:
    Collider2D();

private:
    Vector2 _offset {};
    bool _isTrigger { false };
    uint64_t _creationSerial { 0 };
};

} // namespace Engine
