// Transform hierarchy, sibling order and space; RectTransform layout.
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using Engine::Rect;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Builds small transform trees in the active scene and checks order, lookup, parenting and
// coordinates through them. The first tests move siblings and roots around and search by name; the
// next ones work out world values by hand and compare them with the results. The last two lay out
// rectangles, where a child's place follows from its parent's size, its anchors and its pivot.
// Refused calls are checked through the engine log as well as through the unchanged tree.
class TransformTest : public EngineTest {
protected:
    // With a null parent the new object becomes a root of the active scene, which the root order
    // test relies on.
    Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return SceneObject::CreateChild(name, parent)->GetTransform();
    }
};

TEST_F(TransformTest, ChildrenKeepSiblingOrderAndMove)
{
    Transform* root = Make("Root");
    Transform* a = Make("A", root);
    Transform* b = Make("B", root);
    Transform* c = Make("C", root);
    EXPECT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    // Starting from A, B, C, the calls below give C A B, then C B A, then C A B, and at last C B A
    // again.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    a->SetSiblingIndex(1);
    EXPECT_EQ(root->GetChild(1), a);
    // An index past the end is not an error here: the child goes to the last place, unlike reading
    // a child past the end.
    a->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), a);

    // Reading index 3 of three children gives null and logs one error that names the parent.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(log.Count("GetChild: index 3 is out of range for 'Root' with 3 children.", Engine::LogLevel::Error), 1u);
}

TEST_F(TransformTest, RootsAreOrderedInTheirScene)
{
    Transform* first = Make("First");
    Transform* second = Make("Second");
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(first->GetSiblingIndex(), 0);
    second->SetAsFirstSibling();
    // A root's sibling index is its place in the scene's root list, so moving one root shifts the
    // other.
    EXPECT_EQ(scene->GetRootObjects().front(), second->GetSceneObject());
    EXPECT_EQ(first->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindWalksNamesAndPaths)
{
    Transform* root = Make("Root");
    Transform* panel = Make("Panel", root);
    Transform* button = Make("Button", panel);
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("Panel/Button"), button);
    // A plain name matches direct children only; a grandchild needs the path with a slash.
    EXPECT_EQ(root->Find("Button"), nullptr);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_TRUE(button->IsChildOf(root));
    EXPECT_EQ(button->root(), root);
}

TEST_F(TransformTest, SetParentRefusesCyclesAndMovesBetweenSceneRoots)
{
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    // The parent would end up below its own child, so the call logs an error and leaves the tree
    // as it was.
    root->SetParent(child);
    EXPECT_EQ(log.Count("cannot become a child of itself or of an object below it", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(root->parent(), nullptr);

    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    // Counts are compared with this starting value, so the test does not depend on how many other
    // roots the scene holds.
    size_t roots = scene->RootCount();
    child->SetParent(nullptr);
    EXPECT_EQ(scene->RootCount(), roots + 1);
    EXPECT_EQ(child->GetSceneObject()->GetScene(), scene);
    child->SetParent(root);
    EXPECT_EQ(scene->RootCount(), roots);
}

TEST_F(TransformTest, WorldValuesGoThroughTranslationScaleAndZRotation)
{
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({ 10.0f, 0.0f, 0.0f });
    parent->SetLocalEulerAngles({ 0.0f, 0.0f, 90.0f });
    parent->SetLocalScale({ 2.0f, 2.0f, 1.0f });
    Transform* child = Make("Child", parent);
    child->SetLocalPosition({ 1.0f, 0.0f, 0.0f });
    // The parent's scale comes first, then its turn, then its position: (1, 0) becomes (2, 0),
    // then (0, 2), then (10, 2).
    EXPECT_TRUE(Vector3::Approximately(child->position(), { 10.0f, 2.0f, 0.0f }));
    EXPECT_TRUE(Vector3::Approximately(child->lossyScale(), { 2.0f, 2.0f, 1.0f }));
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-4f);

    // The way back undoes the steps in reverse order: (10, 4) less the parent's position is (0,
    // 4), turned back it is (4, 0), and divided by scale 2 it is (2, 0).
    child->SetPosition({ 10.0f, 4.0f, 0.0f });
    EXPECT_TRUE(Vector3::Approximately(child->localPosition(), { 2.0f, 0.0f, 0.0f }));
    EXPECT_TRUE(Vector3::Approximately(parent->InverseTransformPoint(parent->TransformPoint({ 3.0f, -1.0f, 0.0f })), { 3.0f, -1.0f, 0.0f }));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValues)
{
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({ 5.0f, 5.0f, 0.0f });
    parent->SetLocalScale({ 2.0f, 2.0f, 2.0f });
    Transform* kept = Make("Kept");
    kept->SetLocalPosition({ 1.0f, 1.0f, 0.0f });
    // Keeping world values means the local ones must change: the parent's scale of 2 is cancelled
    // by a local scale of 0.5.
    kept->SetParent(parent, true);
    EXPECT_TRUE(Vector3::Approximately(kept->position(), { 1.0f, 1.0f, 0.0f }));
    EXPECT_TRUE(Vector3::Approximately(kept->localScale(), { 0.5f, 0.5f, 0.5f }));

    Transform* local = Make("Local");
    local->SetLocalPosition({ 1.0f, 1.0f, 0.0f });
    // Keeping local values moves the object in the world instead: 5 + 2 * 1 = 7 on both axes.
    local->SetParent(parent, false);
    EXPECT_EQ(local->localPosition(), (Vector3 { 1.0f, 1.0f, 0.0f }));
    EXPECT_TRUE(Vector3::Approximately(local->position(), { 7.0f, 7.0f, 0.0f }));
}

TEST_F(TransformTest, RectTransformLaysOutInItsParentsRectangle)
{
    auto* canvas = SceneObject::Create("Canvas", Engine::TransformKind::Rect)->GetRectTransform();
    canvas->SetAnchorMin({ 0.0f, 0.0f });
    canvas->SetAnchorMax({ 0.0f, 0.0f });
    canvas->SetPivot({ 0.0f, 0.0f });
    canvas->SetSizeDelta({ 1920.0f, 1080.0f });
    EXPECT_EQ(canvas->rect(), (Rect { 0.0f, 0.0f, 1920.0f, 1080.0f }));

    auto* panel = SceneObject::CreateChild("Panel", canvas, Engine::TransformKind::Rect)->GetRectTransform();
    // A new rectangle is 100 by 100 with its pivot in the middle, so its own rectangle starts at
    // -50.
    EXPECT_EQ(panel->rect(), (Rect { -50.0f, -50.0f, 100.0f, 100.0f }));
    EXPECT_EQ(panel->localPosition(), (Vector3 { 960.0f, 540.0f, 0.0f })); // centre anchors
    panel->SetAnchoredPosition({ 10.0f, 20.0f });
    // The pivot lies at 960 + 10 and 540 + 20; taking off half the size gives the corner (920,
    // 510). The canvas starts at the origin, so the screen rectangle is the same.
    EXPECT_EQ(panel->RectInParent(), (Rect { 920.0f, 510.0f, 100.0f, 100.0f }));
    EXPECT_EQ(panel->ScreenRect(), (Rect { 920.0f, 510.0f, 100.0f, 100.0f }));
    EXPECT_TRUE(panel->ContainsScreenPoint({ 925.0f, 515.0f }));
    EXPECT_FALSE(panel->ContainsScreenPoint({ 10.0f, 10.0f }));

    auto* fill = SceneObject::CreateChild("Fill", panel, Engine::TransformKind::Rect)->GetRectTransform();
    fill->StretchToParent();
    // The minimum offset moves the lower left corner in by 5 and the maximum offset, being
    // negative, moves the upper right corner in by 5, which leaves 100 - 10 = 90.
    fill->SetOffsetMin({ 5.0f, 5.0f });
    fill->SetOffsetMax({ -5.0f, -5.0f });
    EXPECT_EQ(fill->rect().size(), (Vector2 { 90.0f, 90.0f }));
    EXPECT_TRUE(Rect::MinMax(925.0f, 515.0f, 1015.0f, 605.0f) == fill->ScreenRect());

    fill->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 40.0f);
    EXPECT_FLOAT_EQ(fill->rect().width, 40.0f);

    // Setting the local position rewrites the anchored position as the distance from the anchor
    // point: 100 - 960 = -860 and 100 - 540 = -440. The z value is kept.
    panel->SetLocalPosition({ 100.0f, 100.0f, 3.0f });
    EXPECT_EQ(panel->anchoredPosition(), (Vector2 { -860.0f, -440.0f }));
    EXPECT_EQ(panel->localPosition(), (Vector3 { 100.0f, 100.0f, 3.0f }));
}

TEST_F(TransformTest, ReparentingARectTransformWithoutWorldPositionKeepsItsLayout)
{
    auto* a = SceneObject::Create("A", Engine::TransformKind::Rect)->GetRectTransform();
    a->SetSizeDelta({ 400.0f, 400.0f });
    auto* b = SceneObject::Create("B", Engine::TransformKind::Rect)->GetRectTransform();
    b->SetSizeDelta({ 200.0f, 200.0f });
    auto* item = SceneObject::CreateChild("Item", a, Engine::TransformKind::Rect)->GetRectTransform();
    item->SetAnchorMin({ 1.0f, 1.0f });
    item->SetAnchorMax({ 1.0f, 1.0f });
    item->SetAnchoredPosition({ -10.0f, -10.0f });
    // The anchored position stays at -10 and is now measured from the upper right corner of B,
    // which lies 100 from its centre, so the local position is 90. Under A it would be 200 - 10 =
    // 190.
    item->SetParent(b, false);
    EXPECT_EQ(item->anchoredPosition(), (Vector2 { -10.0f, -10.0f }));
    EXPECT_EQ(item->localPosition(), (Vector3 { 90.0f, 90.0f, 0.0f }));
}

} // namespace
