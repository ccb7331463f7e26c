#pragma once
// DrawRank: where something drawn in the world stands in the drawing order, which is also the
// order in which a pointer finds the topmost of it. Larger compares above: the sorting layer's
// rank and the sorting order of the enclosing sorting group (else its own), then its own inside
// the group, then nearer the camera (smaller world z), then created later.
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SortingLayers.h"

#include <cstddef>
#include <string_view>

namespace Engine {

struct DrawRank {
    int sortingLayer { 0 }; // of the enclosing sorting group, else its own
    int sortingOrder { 0 };
    int innerLayer { 0 }; // its own inside a sorting group, else 0
    int innerOrder { 0 };
    float z { 0.0f };
    size_t creation { 0 };

    // From its own sorting layer and order and the group that holds it (null for none).
    static DrawRank Of(std::string_view layerName, int order, const SortingGroup* group, float z, size_t creation)
    {
        DrawRank rank;
        rank.sortingLayer = SortingLayers::Rank(layerName);
        rank.sortingOrder = order;
        if (group) {
            rank.innerLayer = rank.sortingLayer;
            rank.innerOrder = rank.sortingOrder;
            rank.sortingLayer = SortingLayers::Rank(group->sortingLayerName());
            rank.sortingOrder = group->sortingOrder();
        }
        rank.z = z;
        rank.creation = creation;
        return rank;
    }

    bool Above(const DrawRank& other) const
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

} // namespace Engine
