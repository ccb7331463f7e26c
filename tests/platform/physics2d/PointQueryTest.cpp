// The 2D colliders' point query: shapes through their transforms, layers, what takes no part, and
// which collider counts as the topmost.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SortingLayers.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::Collider2D;
using Engine::Physics2D;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Creates the object with only a transform, so each test adds the collider it needs. The angle
// turns about z, in degrees.
SceneObject* Make(const char* name, Vector3 position = {}, float angle = 0.0f, Vector3 scale = Vector3::One())
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetLocalEulerAngles({ 0.0f, 0.0f, angle });
    object->GetTransform()->SetLocalScale(scale);
    return object;
}

// Always sets the size, so a test of the collider's own defaults has to go through Make instead.
BoxCollider2D* Box(const char* name, Vector3 position = {}, Vector2 size = { 1.0f, 1.0f })
{
    auto* box = Make(name, position)->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
}

// A sprite renderer on the collider's object, with its sorting.
void Sorting(Collider2D* collider, const char* layer, int order)
{
    // Adds a new renderer on each call, so the tests call it once per collider and later changes
    // go to the existing renderer.
    auto* renderer = collider->GetSceneObject()->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
}

// Turns a miss into "none", so one comparison covers both which collider was hit and whether there
// was a hit at all.
std::string NameAt(Vector2 point, int32_t mask = Physics2D::AllLayers)
{
    Collider2D* hit = Physics2D::OverlapPoint(point, mask);
    return hit ? hit->name() : "none";
}

class PointQueryTest : public EngineTest { };

TEST_F(PointQueryTest, BoxKeepsItsDefaultsAndItsInterface)
{
    // Made without the Box helper, which would overwrite the default size.
    BoxCollider2D* box = Make("Box")->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(box->offset(), Vector2(0.0f, 0.0f));
    EXPECT_FALSE(box->isTrigger());
    box->SetSize({ 2.0f, 3.0f });
    box->SetOffset({ 0.5f, -1.0f });
    EXPECT_EQ(box->size(), Vector2(2.0f, 3.0f));
    EXPECT_EQ(box->offset(), Vector2(0.5f, -1.0f));
    // The offset is the centre and the size is split to both sides: x = 0.5 ± 1 gives -0.5 to 1.5,
    // y = -1 ± 1.5 gives -2.5 to 0.5.
    EXPECT_TRUE(Engine::Bounds::FromMinMax({ -0.5f, -2.5f, 0.0f }, { 1.5f, 0.5f, 0.0f }) == box->bounds());
}

// A shape with one point it must hold and one it must not. The outside point is chosen so that a
// shape ignoring the row's transform or offset would give a wrong answer.
struct ShapeCase {
    const char* what;
    std::function<void()> build; // makes one collider named "Shape"
    std::optional<Vector2> inside; // none for a shape of no area
    Vector2 outside;
};

TEST_F(PointQueryTest, ShapesFollowPositionRotationScaleAndOffset)
{
    // Edges count as inside: the unit box holds (0.5, -0.5) but not x = 0.51. The box turned by 45
    // degrees has half sides of 1, so its corner reaches 1.414 along x, while (0.9, 0.9), which an
    // unturned box would hold, falls outside.
    const ShapeCase cases[] = {
        { "unit box at the origin", [] { Box("Shape"); }, Vector2 { 0.5f, -0.5f }, { 0.51f, 0.0f } },
        { "box with offset and size",
            [] {
                // The centre lies at 1 + 2 = 3 and the width is 2, so the box spans x from 2 to 4:
                // 3.9 is in and 1.9 is out.
                BoxCollider2D* box = Box("Shape", { 1.0f, 0.0f }, { 2.0f, 1.0f });
                box->SetOffset({ 2.0f, 0.0f });
            },
            Vector2 { 3.9f, 0.4f }, { 1.9f, 0.0f } },
        { "box turned 45 degrees reaches its corner along x",
            [] { Make("Shape", {}, 45.0f)->AddComponent<BoxCollider2D>()->SetSize({ 2.0f, 2.0f }); },
            Vector2 { 1.4f, 0.0f }, { 0.9f, 0.9f } },
        { "box scaled by its parent",
            [] {
                // The child sits at its parent's origin and takes over its scale: x from -1.5 to
                // 1.5, y from 0.5 to 1.5.
                SceneObject* parent = Make("Parent", { 0.0f, 1.0f }, 0.0f, { 3.0f, 1.0f, 1.0f });
                SceneObject* child = SceneObject::CreateChild("Shape", parent->GetTransform());
                child->AddComponent<BoxCollider2D>();
            },
            Vector2 { 1.45f, 1.4f }, { 1.6f, 1.0f } },
        { "offset turns with a parent turned 90 degrees",
            [] {
                // The turn takes the offset (2, 0) to (0, 2), so the box is found above the origin
                // and no longer to its right.
                SceneObject* parent = Make("Parent", {}, 90.0f);
                SceneObject* child = SceneObject::CreateChild("Shape", parent->GetTransform());
                child->AddComponent<BoxCollider2D>()->SetOffset({ 2.0f, 0.0f });
            },
            Vector2 { 0.0f, 2.0f }, { 2.0f, 0.0f } },
        { "negative scale mirrors the box",
            [] {
                // The x scale of -1 moves the offset's centre from 1 to -1. The box must still
                // have an inside although its scaled width is negative.
                SceneObject* object = Make("Shape", {}, 0.0f, { -1.0f, 1.0f, 1.0f });
                object->AddComponent<BoxCollider2D>()->SetOffset({ 1.0f, 0.0f });
            },
            Vector2 { -1.0f, 0.0f }, { 1.0f, 0.0f } },
        { "circle grows with the larger scale",
            [] {
                // The offset is scaled too: 1 + 0.5 x 2 = 2. The radius follows the x scale of 2
                // and comes to 1, so the circle holds y = 0.99 and ends before x = 3.01. With the
                // y scale it would reach only half as far.
                auto* circle = Make("Shape", { 1.0f, 0.0f }, 0.0f, { 2.0f, 1.0f, 1.0f })->AddComponent<CircleCollider2D>();
                circle->SetOffset({ 0.5f, 0.0f }); // centre at x = 2
            },
            Vector2 { 2.0f, 0.99f }, { 3.01f, 0.0f } },
        { "box of zero width contains nothing", [] { Box("Shape", {}, { 0.0f, 1.0f }); }, std::nullopt, { 0.0f, 0.0f } },
        { "circle of radius zero contains nothing",
            [] { Make("Shape")->AddComponent<CircleCollider2D>()->SetRadius(0.0f); },
            std::nullopt, { 0.0f, 0.0f } },
    };
    for (const ShapeCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Removes the colliders of the row before, which would otherwise still answer at the
        // points of this one.
        Engine::Reset();
        row.build();
        EXPECT_EQ(NameAt(row.outside), "none");
        // The shapes of no area have no inside point; for them the miss at their very centre is
        // the whole test.
        if (row.inside) {
            EXPECT_EQ(NameAt(*row.inside), "Shape");
            Collider2D* shape = Physics2D::OverlapPoint(*row.inside);
            ASSERT_NE(shape, nullptr);
            EXPECT_TRUE(shape->bounds().Contains2D(*row.inside)) << "the bounds hold every point of the shape";
        }
    }
}

// One change to a plain box, and what two questions then answer: the world's query with a mask,
// and the collider's own test. They differ in the rows where only the layer keeps the box from
// being found.
struct PartCase {
    const char* what;
    std::function<void(BoxCollider2D*)> change;
    int32_t mask;
    bool found;     // by the query with the mask
    bool takesPart; // the collider's own OverlapPoint, which ignores layers
};

TEST_F(PointQueryTest, LayersDisabledInactiveAndDyingColliders)
{
    // A mask has 32 bits, so a collider on layer 40 is missed even by AllLayers, yet its own test
    // still succeeds. Being disabled, inactive or due for destruction fails both.
    const PartCase cases[] = {
        { "plain", [](BoxCollider2D*) {}, Physics2D::AllLayers, true, true },
        { "its layer in the mask", [](BoxCollider2D* box) { box->GetSceneObject()->SetLayer(5); }, Physics2D::LayerBit(5), true, true },
        { "its layer not in the mask", [](BoxCollider2D* box) { box->GetSceneObject()->SetLayer(5); },
            Physics2D::LayerBit(3) | Physics2D::LayerBit(6), false, true },
        { "layer 0 outside a mask of layer 5", [](BoxCollider2D*) {}, Physics2D::LayerBit(5), false, true },
        { "a layer beyond 31 matches no mask", [](BoxCollider2D* box) { box->GetSceneObject()->SetLayer(40); },
            Physics2D::AllLayers, false, true },
        { "a trigger is still found", [](BoxCollider2D* box) { box->SetIsTrigger(true); }, Physics2D::AllLayers, true, true },
        { "disabled", [](BoxCollider2D* box) { box->SetEnabled(false); }, Physics2D::AllLayers, false, false },
        { "object inactive", [](BoxCollider2D* box) { box->GetSceneObject()->SetActive(false); }, Physics2D::AllLayers, false, false },
        { "parent inactive",
            [](BoxCollider2D* box) {
                // The box's own object stays active here; the inactive parent alone must take it
                // out of the queries.
                SceneObject* parent = Make("Parent");
                box->GetTransform()->SetParent(parent->GetTransform());
                parent->SetActive(false);
            },
            Physics2D::AllLayers, false, false },
        { "destruction requested", [](BoxCollider2D* box) { Engine::Destroy(box->GetSceneObject()); }, Physics2D::AllLayers, false, false },
    };
    for (const PartCase& row : cases) {
        SCOPED_TRACE(row.what);
        Engine::Reset();
        BoxCollider2D* box = Box("Box");
        row.change(box);
        // The point lies well inside the unit box at the origin, so a miss can only come from the
        // row's change or its mask. No tick runs in between: the changes must take effect at once,
        // including a destruction that is only requested.
        EXPECT_EQ(Physics2D::OverlapPoint({ 0.2f, 0.2f }, row.mask) != nullptr, row.found);
        EXPECT_EQ(box->OverlapPoint({ 0.2f, 0.2f }), row.takesPart);
    }
}

TEST_F(PointQueryTest, ADestroyedColliderLeavesTheWorld)
{
    BoxCollider2D* first = Box("First");
    Box("Second");
    ASSERT_EQ(Physics2D::Colliders().size(), 2u);
    // The collider leaves the list during this call, with no tick needed, so a later query cannot
    // meet a dead pointer.
    Engine::DestroyImmediate(first->GetSceneObject());
    ASSERT_EQ(Physics2D::Colliders().size(), 1u);
    EXPECT_EQ(NameAt({ 0.0f, 0.0f }), "Second");
}

// Two overlapping colliders and the name of the one that must win. As B is the newer, it wins any
// full tie, so the rows that expect A prove that their own rule comes before age.
struct TopCase {
    const char* what;
    std::function<void(Collider2D* a, Collider2D* b)> arrange; // b is created after a
    const char* topmost;
};

TEST_F(PointQueryTest, TopmostBySortingLayerThenOrderThenNearerZThenNewer)
{
    // The rules apply in turn, and a later one counts only when the earlier ones tie. A on layer
    // UI with order 0 beats B on Default with order 100. An unknown layer ranks as Default, where
    // A's order 3 beats 2.
    const TopCase cases[] = {
        { "equal in all: the newer", [](Collider2D*, Collider2D*) {}, "B" },
        { "higher sorting order", [](Collider2D* a, Collider2D* b) { Sorting(a, "Default", 5); Sorting(b, "Default", 2); }, "A" },
        { "higher sorting layer beats order",
            [](Collider2D* a, Collider2D* b) { Sorting(a, "UI", 0); Sorting(b, "Default", 100); }, "A" },
        { "an unknown layer draws on Default",
            [](Collider2D* a, Collider2D* b) { Sorting(a, "Nowhere", 3); Sorting(b, "Default", 2); }, "A" },
        { "no renderer counts as Default order 0, above order -1",
            [](Collider2D* a, Collider2D* b) { Sorting(b, "Default", -1); (void)a; }, "A" },
        { "no renderer is below order 1", [](Collider2D* a, Collider2D* b) { Sorting(a, "Default", 1); (void)b; }, "A" },
        { "equal sorting: the nearer z",
            [](Collider2D* a, Collider2D* b) {
                // The camera looks along +z, so the lower z is nearer: A at -1 beats B at 2
                // although B is newer.
                a->GetTransform()->SetPosition({ 0.0f, 0.0f, -1.0f });
                b->GetTransform()->SetPosition({ 0.0f, 0.0f, 2.0f });
            },
            "A" },
        { "sorting beats z",
            [](Collider2D* a, Collider2D* b) {
                // B is nearer at z = -5, but A's order of 1 against B's implied 0 decides before z
                // is looked at.
                Sorting(a, "Default", 1);
                b->GetTransform()->SetPosition({ 0.0f, 0.0f, -5.0f });
            },
            "A" },
        { "a disabled top leaves the one below",
            [](Collider2D* a, Collider2D* b) { Sorting(b, "Default", 9); b->SetEnabled(false); (void)a; }, "A" },
    };
    for (const TopCase& row : cases) {
        SCOPED_TRACE(row.what);
        Engine::Reset();
        // The names run from back to front. They are set before arrange, whose rows choose layers
        // by name.
        Engine::SortingLayers::Set({ "Background", "Default", "UI" });
        Collider2D* a = Box("A");
        // A circle against A's box, so the ranking is shown to work across collider types. Both
        // hold the point (0.1, 0.1).
        Collider2D* b = Make("B")->AddComponent<CircleCollider2D>();
        row.arrange(a, b);
        EXPECT_EQ(NameAt({ 0.1f, 0.1f }), row.topmost);
    }
}

TEST_F(PointQueryTest, OverlapPointAllListsTopmostFirstAndSkipsMisses)
{
    Engine::SortingLayers::Set({ "Background", "Default", "UI" });
    Collider2D* back = Box("Back");
    // The high order of 50 does not help on the rearmost layer: Back still comes last in the list.
    Sorting(back, "Background", 50);
    Box("Middle");
    Collider2D* front = Box("Front");
    // A negative order on the front layer still beats any order on the layers behind it.
    Sorting(front, "UI", -3);
    Box("Far", { 10.0f, 0.0f });
    Collider2D* newer = Box("Newer");
    newer->GetTransform()->SetPosition({ 0.0f, 0.0f, 1.0f }); // farther than Middle

    std::vector<Collider2D*> hits;
    // Far spans x from 9.5 to 10.5 and is the one box of five that misses the origin.
    ASSERT_EQ(Physics2D::OverlapPointAll({ 0.0f, 0.0f }, hits), 4u);
    std::vector<std::string> names;
    for (Collider2D* hit : hits)
        names.push_back(hit->name());
    // Middle and Newer tie in sorting, both without a renderer, so z decides: 0 is nearer than 1,
    // and being newer does not count.
    EXPECT_EQ(names, (std::vector<std::string> { "Front", "Middle", "Newer", "Back" }));
    EXPECT_TRUE(Physics2D::IsAbove(*front, *back));
    // The order is strict: a collider is not above itself, which is what sorting with it requires.
    EXPECT_FALSE(Physics2D::IsAbove(*back, *back));
    // The vector still holds the four hits from above. A query without hits must empty it and not
    // leave the old pointers in place.
    EXPECT_EQ(Physics2D::OverlapPointAll({ 50.0f, 0.0f }, hits), 0u);
    EXPECT_TRUE(hits.empty());
}

TEST_F(PointQueryTest, ASortingGroupRanksItsRenderersAsOnePiece)
{
    // The bus's sprites sit in a group of order 30; a prop of order 40 draws above all of them,
    // whatever the sprites' own orders, until the group moves to 50.
    SceneObject* bus = Make("Bus");
    auto* group = bus->AddComponent<Engine::SortingGroup>();
    group->SetSortingOrder(30);
    Collider2D* body = Box("Body");
    // The bus stands at the origin, so the parts stay where they are and all three colliders still
    // hold the tested point.
    body->GetTransform()->SetParent(bus->GetTransform());
    Sorting(body, "Default", 100);
    Collider2D* wheel = Box("Wheel");
    wheel->GetTransform()->SetParent(bus->GetTransform());
    Sorting(wheel, "Default", 101);
    Collider2D* prop = Box("Prop");
    Sorting(prop, "Default", 40);

    // The parts rank outwards with the group's 30, not their own 100 and 101, so the prop's 40
    // wins.
    EXPECT_EQ(NameAt({ 0.1f, 0.1f }), "Prop");
    group->SetSortingOrder(50);
    EXPECT_EQ(NameAt({ 0.1f, 0.1f }), "Wheel") << "inside the group its renderers keep their own orders";
    // The group is found from the renderer through its parent object, as the wheel has none of its
    // own.
    EXPECT_EQ(Engine::SortingGroup::Enclosing(*wheel->GetComponent<Engine::Renderer>()), group);
    group->SetEnabled(false);
    EXPECT_EQ(Engine::SortingGroup::Enclosing(*wheel->GetComponent<Engine::Renderer>()), nullptr);
    EXPECT_EQ(NameAt({ 0.1f, 0.1f }), "Wheel") << "a disabled group holds nothing: order 101 ranks alone";
    // With the group off the orders compare directly: Body 100, Prop 40, Wheel 10.
    wheel->GetComponent<Engine::Renderer>()->SetSortingOrder(10);
    EXPECT_EQ(NameAt({ 0.1f, 0.1f }), "Body");
}

} // namespace
