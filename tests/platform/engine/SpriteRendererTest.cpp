// Sprite renderers: the box a sprite covers in the world, through its pivot and the object's
// transform, and what the renderer keeps for drawing.
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;

// Builds scene objects with a sprite renderer and checks the box it reports and the drawing state
// it holds. The first test runs a table in which one 2 by 1 sprite gets different pivots,
// positions, scales and turns, and compares centre and size. The second starts without a sprite,
// then changes the drawing values and the object's active state.
class SpriteRendererTest : public EngineTest { };

// Allows a small tolerance, since a turned box carries rounding errors. The z values are not
// compared.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(SpriteRendererTest, TheBoundsFollowThePivotAndTheTransform)
{
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 position;
        Vector3 scale;
        float rotationZ;
        Vector3 center;
        Vector3 size;
    };
    // In the mirrored case the pivot is on the left edge, so the box spans x from 0 to 2; scale -1
    // turns that into -2 to 0, which gives centre -1 while the size stays positive. The quarter
    // turn swaps width and height.
    const Case cases[] {
        { "centred", { 0.5f, 0.5f }, { 1.0f, 2.0f, 0.0f }, { 1.0f, 1.0f, 1.0f }, 0.0f, { 1.0f, 2.0f, 0.0f }, { 2.0f, 1.0f, 0.0f } },
        { "bottom pivot", { 0.5f, 0.0f }, { 0.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f }, 0.0f, { 0.0f, 0.5f, 0.0f }, { 2.0f, 1.0f, 0.0f } },
        { "scaled", { 0.5f, 0.5f }, { 0.0f, 0.0f, 0.0f }, { 3.0f, 2.0f, 1.0f }, 0.0f, { 0.0f, 0.0f, 0.0f }, { 6.0f, 2.0f, 0.0f } },
        { "mirrored", { 0.0f, 0.5f }, { 0.0f, 0.0f, 0.0f }, { -1.0f, 1.0f, 1.0f }, 0.0f, { -1.0f, 0.0f, 0.0f }, { 2.0f, 1.0f, 0.0f } },
        { "quarter turn", { 0.5f, 0.5f }, { 0.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f }, 90.0f, { 0.0f, 0.0f, 0.0f }, { 1.0f, 2.0f, 0.0f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = SceneObject::Create("Bus");
        object->GetTransform()->SetLocalPosition(c.position);
        object->GetTransform()->SetLocalScale(c.scale);
        object->GetTransform()->SetLocalEulerAngles({ 0.0f, 0.0f, c.rotationZ });
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create("bus_body", { 2.0f, 1.0f }, c.pivot));
        const Bounds bounds = renderer->bounds();
        ExpectNear(bounds.center, c.center);
        ExpectNear(bounds.size, c.size);
    }
}

TEST_F(SpriteRendererTest, WithoutASpriteItCoversNothingAndItKeepsWhatItDraws)
{
    SceneObject* object = SceneObject::Create("Coin");
    object->GetTransform()->SetLocalPosition({ 4.0f, 1.0f, 0.0f });
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // Without a sprite the box shrinks to zero size but still sits at the object's position.
    EXPECT_EQ(renderer->bounds(), (Bounds { { 4.0f, 1.0f, 0.0f }, {} }));
    EXPECT_EQ(renderer->color(), Color::White());
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
    renderer->SetSortingOrder(41);
    renderer->SetColor({ 1.0f, 0.0f, 0.0f, 0.5f });
    renderer->SetFlipX(true);
    EXPECT_EQ(renderer->sortingOrder(), 41);
    EXPECT_TRUE(renderer->flipX());
    EXPECT_TRUE(renderer->isVisible());
    // Deactivating the object is enough to hide the renderer; nothing is changed on the renderer
    // itself.
    object->SetActive(false);
    EXPECT_FALSE(renderer->isVisible());
    // A sprite's size cannot be negative or not a number.
    EXPECT_EQ(Sprite::Create("bad", { -1.0f, NAN })->size(), (Vector2 { 0.0f, 0.0f }));
}

} // namespace
