#include "platform/physics2d/Physics2D.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SortingLayers.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/TriggerContacts.h"

#include <algorithm>

namespace Engine {
namespace {

    // Where a collider stands in the topmost rule; larger compares above.
    struct Rank {
        int sortingLayer { 0 }; // of the enclosing sorting group, else of the renderer
        int sortingOrder { 0 };
        int innerLayer { 0 }; // the renderer's own inside a sorting group, else 0
        int innerOrder { 0 };
        float z { 0.0f };
        size_t creation { 0 };

        bool Above(const Rank& other) const
        {
            if (sortingLayer != other.sortingLayer)
                return sortingLayer > other.sortingLayer;
            if (sortingOrder != other.sortingOrder)
                return sortingOrder > other.sortingOrder;
            if (innerLayer != other.innerLayer)
                return innerLayer > other.innerLayer;
            if (innerOrder != other.innerOrder)
                return innerOrder > other.innerOrder;
            if (z != other.z)
                return z < other.z;
            return creation > other.creation;
        }
    };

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

    Rank RankOf(const Collider2D& collider, size_t creation)
    {
        Rank rank;
        if (const Renderer* renderer = collider.GetComponent<Renderer>()) {
            rank.sortingLayer = SortingLayers::Rank(renderer->sortingLayerName());
            rank.sortingOrder = renderer->sortingOrder();
            if (const SortingGroup* group = SortingGroup::Enclosing(*renderer)) {
                rank.innerLayer = rank.sortingLayer;
                rank.innerOrder = rank.sortingOrder;
                rank.sortingLayer = SortingLayers::Rank(group->sortingLayerName());
                rank.sortingOrder = group->sortingOrder();
            }
        } else {
            rank.sortingLayer = SortingLayers::Rank("Default");
        }
        rank.z = collider.GetTransform()->position().z;
        rank.creation = creation;
        return rank;
    }

    size_t CreationIndex(const Collider2D& collider)
    {
        const std::vector<Collider2D*>& colliders = S().colliders;
        auto found = std::find(colliders.begin(), colliders.end(), &collider);
        return static_cast<size_t>(found - colliders.begin());
    }

    bool Matches(const Collider2D& collider, Vector2 point, int32_t layerMask)
    {
        return (Physics2D::LayerBit(collider.layer()) & layerMask) != 0 && collider.OverlapPoint(point);
    }

} // namespace

void Physics2D::Register(Collider2D* collider)
{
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
    s.candidates.clear();
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider2D* collider = s.colliders[i];
        if (Matches(*collider, point, layerMask))
            s.candidates.push_back({ collider, RankOf(*collider, i) });
    }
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
