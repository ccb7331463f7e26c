/*
 * Keeps the list of colliders and answers which of them lie under a point. A query filters the
 * list by layer and shape, gives each match a rank from its renderer, depth and place in the list,
 * and then picks or sorts by that rank. The list's order is therefore part of the result: Register
 * appends and Unregister erases without reordering. Layer pairs and touching are passed on to
 * TriggerContacts.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/engine/DrawRank.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SortingLayers.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/TriggerContacts.h"

#include <algorithm>

namespace Engine {
namespace {

    // A collider ranks as its renderer draws (see DrawRank); one without a renderer ranks as
    // drawn on "Default" with order 0, whatever group is above it.
    using Rank = DrawRank;

    // Holds the rank beside the collider, so that sorting does not work it out again at each
    // comparison.
    struct Candidate {
        Collider2D* collider;
        Rank rank;
    };

    struct State {
        std::vector<Collider2D*> colliders; // creation order
        std::vector<Candidate> candidates;  // scratch of OverlapPointAll
    };

    // Never destroyed: colliders that outlive static destruction at exit still unregister safely.
    State& S()
    {
        static State* state = new State;
        return *state;
    }

    // The creation argument is the collider's index in the list, which settles ties between
    // colliders that are otherwise level.
    Rank RankOf(const Collider2D& collider, size_t creation)
    {
        const float z = collider.GetTransform()->position().z;
        if (const Renderer* renderer = collider.GetComponent<Renderer>())
            return DrawRank::Of(renderer->sortingLayerName(), renderer->sortingOrder(), SortingGroup::Enclosing(*renderer), z, creation);
        return DrawRank::Of("Default", 0, nullptr, z, creation);
    }

    // A linear search; a collider that is not listed gets the list's size, as if it were the
    // newest.
    size_t CreationIndex(const Collider2D& collider)
    {
        const std::vector<Collider2D*>& colliders = S().colliders;
        auto found = std::find(colliders.begin(), colliders.end(), &collider);
        return static_cast<size_t>(found - colliders.begin());
    }

    // The layer test comes first and spares the shape test for colliders outside the mask. A layer
    // outside 0 to 31 has no bit, so it fails even against AllLayers.
    bool Matches(const Collider2D& collider, Vector2 point, int32_t layerMask)
    {
        return (Physics2D::LayerBit(collider.layer()) & layerMask) != 0 && collider.OverlapPoint(point);
    }

} // namespace

void Physics2D::Register(Collider2D* collider)
{
    // Runs at each registration, so Install has to bear repeated calls.
    TriggerContacts::Install();
    S().colliders.push_back(collider);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    TriggerContacts::IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB)
{
    return TriggerContacts::GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) { return TriggerContacts::AreTouching(a, b); }

void Physics2D::Unregister(Collider2D* collider)
{
    std::vector<Collider2D*>& colliders = S().colliders;
    auto found = std::find(colliders.begin(), colliders.end(), collider);
    if (found != colliders.end())
        colliders.erase(found); // keeps the creation order of the others
}

std::span<Collider2D* const> Physics2D::Colliders() { return S().colliders; }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask)
{
    const std::vector<Collider2D*>& colliders = S().colliders;
    Collider2D* best = nullptr;
    Rank bestRank;
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* collider = colliders[i];
        if (!Matches(*collider, point, layerMask))
            continue;
        Rank rank = RankOf(*collider, i);
        // bestRank means nothing until best is set, hence the null test first. One pass is enough
        // here, with no sorting and no scratch buffer.
        if (!best || rank.Above(bestRank)) {
            best = collider;
            bestRank = rank;
        }
    }
    return best;
}

size_t Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, int32_t layerMask)
{
    results.clear();
    State& s = S();
    // Clearing keeps the capacity, so later queries reuse the buffer.
    s.candidates.clear();
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider2D* collider = s.colliders[i];
        if (Matches(*collider, point, layerMask))
            s.candidates.push_back({ collider, RankOf(*collider, i) });
    }
    // std::sort does not keep the order of equal elements; the creation index inside the rank is
    // what decides between colliders level in everything else.
    std::sort(s.candidates.begin(), s.candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.rank.Above(b.rank); });
    for (const Candidate& candidate : s.candidates)
        results.push_back(candidate.collider);
    return results.size();
}

bool Physics2D::IsAbove(const Collider2D& a, const Collider2D& b)
{
    return RankOf(a, CreationIndex(a)).Above(RankOf(b, CreationIndex(b)));
}

} // namespace Engine
