#pragma once
// Physics2D: the world of 2D colliders and its queries. Every Collider2D is listed here from its
// construction to its destruction, in creation order.
//
// Point query: the colliders that take part in physics (enabled, object active in the hierarchy,
// not being destroyed), whose object's layer is in the layer mask and whose shape contains the
// point, triggers included. Topmost first, by this rule:
//   1. the renderer on the collider's own object (Engine::Renderer, e.g. a sprite renderer):
//      higher sorting layer (Engine::SortingLayers rank), then higher sorting order; an object
//      without a renderer counts as layer "Default", order 0; a renderer inside a sorting group
//      (Engine::SortingGroup) ranks by the group's layer and order, and then by its own;
//   2. then the nearer object: the smaller world z (the camera looks along +z);
//   3. then the more recently created collider.
// Queries allocate nothing once their buffers are warm. Main thread only.
#include "platform/engine/Vector.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Collider2D;

class Physics2D {
public:
    Physics2D() = delete;

    // A mask of physics layers: bit n stands for layer n (0 to 31).
    static constexpr int32_t AllLayers = -1;
    // The mask of one layer; 0 for a layer outside 0 to 31 (such an object matches no mask).
    static constexpr int32_t LayerBit(int layer)
    {
        return layer >= 0 && layer < 32 ? static_cast<int32_t>(uint32_t { 1 } << layer) : 0;
    }

    // ---- Point queries ----------------------------------------------------------------------
    // The topmost collider at the world point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = AllLayers);
    // Every collider at the point, topmost first, into results (cleared first); answers how many.
    static size_t OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, int32_t layerMask = AllLayers);
    // Whether a lies above b by the rule above (neither above itself).
    static bool IsAbove(const Collider2D& a, const Collider2D& b);

    // ---- Trigger contacts (see TriggerContacts.h) --------------------------------------------
    // Whether colliders on the two layers make contacts (all pairs do by default; symmetric). A
    // pair that stops meeting ends its contacts at the next step. Layers outside 0 to 31 are
    // refused with an error log.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The two colliders are in a trigger contact whose enter hooks were raised.
    static bool IsTouching(const Collider2D& a, const Collider2D& b);

    // ---- The world --------------------------------------------------------------------------
    // Every collider in creation order, those that take no part included (valid until the next
    // collider is made or destroyed).
    static std::span<Collider2D* const> Colliders();

private:
    friend class Collider2D;
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
};

} // namespace Engine
