// Sorting groups: the group that holds a renderer is the nearest one that counts, on its object or
// above it.
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Builds a chain of bus, body and door with the renderer on the lowest object, then disables,
// destroys and adds groups to see which one Enclosing returns. The search starts at the renderer's
// own object and moves up through the parents.
class SortingGroupTest : public EngineTest { };

TEST_F(SortingGroupTest, TheNearestGroupThatCountsHoldsTheRenderer)
{
    SceneObject* bus = SceneObject::Create("Bus");
    auto* outer = bus->AddComponent<SortingGroup>();
    SceneObject* body = SceneObject::CreateChild("Body", bus->GetTransform());
    auto* inner = body->AddComponent<SortingGroup>();
    SceneObject* door = SceneObject::CreateChild("Door", body->GetTransform());
    auto* renderer = door->AddComponent<SpriteRenderer>();

    EXPECT_EQ(outer->sortingLayerName(), "Default");
    EXPECT_EQ(outer->sortingOrder(), 0);
    EXPECT_EQ(SortingGroup::Enclosing(*renderer), inner);
    inner->SetEnabled(false);
    EXPECT_EQ(SortingGroup::Enclosing(*renderer), outer) << "a disabled group does not count";
    inner->SetEnabled(true);
    // No frame runs after this call, so the lookup has to pass over a group that is only marked
    // for destruction.
    Destroy(inner);
    EXPECT_EQ(SortingGroup::Enclosing(*renderer), outer) << "nor one being destroyed";
    // Now the nearest candidate, ahead of the outer group two levels up.
    auto* own = door->AddComponent<SortingGroup>();
    own->SetSortingLayerName("UI");
    own->SetSortingOrder(50);
    EXPECT_EQ(SortingGroup::Enclosing(*renderer), own) << "a group on the renderer's own object holds it";
    EXPECT_EQ(own->sortingLayerName(), "UI");
    EXPECT_EQ(own->sortingOrder(), 50);
}

} // namespace
