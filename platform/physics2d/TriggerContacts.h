#pragma once
// TriggerContacts: the trigger contacts between 2D colliders and their enter and exit hooks.
//
// Which pairs meet: two colliders that take part in physics (Collider2D::TakesPart), at least one
// of them a trigger, whose layers meet in the layer collision matrix (Physics2D::
// IgnoreLayerCollision; all layers meet by default; a layer outside 0 to 31 meets none) and whose
// shapes overlap (ShapesOverlap); a shape whose world box is not finite meets nothing. No body is
// needed: a collider moves with its object's transform, and two solid colliders make no contact
// (nothing here pushes shapes apart).
//
// When: once per physics step (frame phase 3, after the step's OnPhysicsStep walk), from the
// colliders' transforms as they stand then. No step runs while the time scale is 0, so nothing
// enters or leaves then.
//
// Hooks: a contact that begins raises OnTriggerEnter(other) on the components of both colliders'
// objects, one that ends raises OnTriggerExit(other); `other` is the other side's collider. A
// hook goes to each component of the object that is enabled, on an active object and not being
// destroyed, in component order (the collider itself included). The components of an inactive or
// dying object hear nothing.
//
// Order (deterministic): in a step, first every exit, then every enter, each in pair order: by the
// earlier-created collider of the pair, then by the other (Collider2D::creationSerial). Within a
// contact the earlier-created collider's object hears first.
//
// The end of a contact: it ends when the shapes part, when a pair stops meeting (a layer change or
// a matrix change), and when either collider stops taking part: its collider disabled, its object
// (or a parent) deactivated, or destroyed. The exit is raised at the next step, or, for a collider
// that is destroyed before that step, when its destruction is carried out, while it still exists.
// By the hook rule above, the side that stopped hears the exit only where its components still
// can: a disabled collider's object does, a deactivated or destroyed object does not. A collider
// that takes part again starts afresh: its next overlap is a new contact and raises enter on both
// sides, so a component that keeps state per contact resets it in its enable hook.
//
// Hooks may move, activate, deactivate or destroy objects (DestroyImmediate too): every hook call
// first checks that its component and the other collider still exist; an enter whose colliders no
// longer both take part when its turn comes is not raised (the pair is looked at afresh next step),
// and an exit is raised only for a contact whose enter was. A step with no contact changes
// allocates nothing. Main thread only.
#include "platform/engine/ObjectId.h"

namespace Engine {

class Collider2D;

class TriggerContacts {
public:
    TriggerContacts() = delete;

    // One contact step (installed with Engine::SetTriggerContactStep).
    static void Step();
    // Ends the collider's contacts at once, exit hooks as above (its destruction).
    static void EndContactsOf(Collider2D& collider);
    // Drops the collider's contacts without hooks (its deletion).
    static void Forget(ObjectId collider);
    // Whether the two colliders are in a contact whose enter was raised.
    static bool AreTouching(const Collider2D& a, const Collider2D& b);

    // Layer collision matrix (symmetric). Layers outside 0 to 31 are refused with an error log.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static bool LayersMeet(int layerA, int layerB);

    // Called once by Physics2D when the first collider is made: installs the step and the reset
    // (Engine::Reset forgets every contact and lets every layer meet again).
    static void Install();
};

} // namespace Engine
