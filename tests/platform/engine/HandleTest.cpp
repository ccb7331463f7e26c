// Weak handles: null after destroy, after slot reuse and after the scene is unloaded.
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using Engine::Handle;
using Engine::ObjectRegistry;
using Engine::SceneObject;

namespace {

class HandleTest : public EngineTest { };

// Adds nothing to Component; it only gives the handles and the live count a concrete type.
class Plain final : public Engine::Component { };

TEST_F(HandleTest, ADefaultHandleIsNull)
{
    Handle<SceneObject> handle;
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle.Id().IsNull());
    EXPECT_EQ(ObjectRegistry::Resolve({}), nullptr);
    // A handle made from a null pointer equals a default one, so there is a single null value to
    // compare with.
    EXPECT_EQ(Handle<SceneObject>(nullptr), handle);
}

TEST_F(HandleTest, ResolvesWhileTheTargetLivesAndIsNullAfterItsDestruction)
{
    SceneObject* object = SceneObject::Create("A");
    Plain* component = object->AddComponent<Plain>();
    Handle<SceneObject> objectHandle(object);
    Handle<Plain> componentHandle(component);
    Handle<Engine::Transform> transformHandle(object->GetTransform());
    EXPECT_EQ(objectHandle.Get(), object);
    EXPECT_EQ(componentHandle->GetSceneObject(), object);

    // Only the scene object is destroyed; its component and transform go with it, so all three
    // handles must turn null after the Tick.
    Engine::Destroy(object);
    EXPECT_TRUE(objectHandle); // deferred: still there until the end of the frame
    Tick();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(transformHandle);
}

TEST_F(HandleTest, IsNullAfterItsSlotIsReused)
{
    SceneObject* first = SceneObject::Create("First");
    Handle<SceneObject> stale(first);
    // Copied out so that the registry can later be asked with the old id directly, not only
    // through the handle.
    Engine::ObjectId oldId = stale.Id();
    Engine::DestroyImmediate(first);

    // The last slot freed (the object's own) is the first reused.
    size_t slotsBefore = ObjectRegistry::SlotCount();
    SceneObject* second = SceneObject::Create("Second");
    // The slot count has not grown, so the second object and its transform took over the freed
    // slots.
    EXPECT_EQ(ObjectRegistry::SlotCount(), slotsBefore);
    Handle<SceneObject> fresh(second);
    EXPECT_EQ(fresh.Id().index, oldId.index);
    // The index is the same for both objects, so the generation alone keeps the old id from
    // resolving to the new one.
    EXPECT_NE(fresh.Id().generation, oldId.generation);
    EXPECT_FALSE(stale);
    EXPECT_EQ(ObjectRegistry::Resolve(oldId), nullptr);
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh, stale);
}

TEST_F(HandleTest, IsNullAfterItsSceneIsUnloaded)
{
    Engine::Scene* extra = Engine::SceneManager::CreateScene("Extra");
    // The scene is named explicitly, so that the object belongs to the one being unloaded.
    SceneObject* object = SceneObject::Create("A", Engine::TransformKind::Plain, extra);
    Handle<SceneObject> handle(object);
    Handle<Engine::Scene> sceneHandle(extra);
    // The unload only starts here; the object remains reachable until the Tick carries it out, and
    // then the scene's own handle is null as well.
    ASSERT_NE(Engine::SceneManager::UnloadSceneAsync(extra), nullptr);
    EXPECT_TRUE(handle);
    Tick();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(sceneHandle);
}

TEST_F(HandleTest, IsNullAfterASingleLoadReplacesItsScene)
{
    Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) { });
    Handle<SceneObject> handle(SceneObject::Create("A"));
    // Without a mode the load replaces the current scene, where the object was made. The swap
    // happens in the Tick, not in this call.
    Engine::SceneManager::LoadScene("Next");
    Tick();
    EXPECT_FALSE(handle);
}

TEST_F(HandleTest, TheTransformStaysTheSameObjectWhenItBecomesARectTransform)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* object = SceneObject::CreateChild("A", parent->GetTransform());
    SceneObject* child = SceneObject::CreateChild("Child", object->GetTransform());
    // Set before the conversion, so that the check below can show that the position is carried
    // over.
    object->GetTransform()->SetLocalPosition({ 3.0f, 4.0f, 5.0f });
    // The conversion must happen in place: the handle, the parent's child entry and the child's
    // parent pointer refer to this address and have to stay valid.
    Engine::Transform* before = object->GetTransform();
    Handle<Engine::Transform> handle(before);
    // A plain transform is not found as a RectTransform; the same lookup succeeds after the
    // conversion.
    EXPECT_EQ(object->GetComponent<Engine::RectTransform>(), nullptr);

    Engine::RectTransform* rect = object->EnsureRectTransform();
    EXPECT_EQ(static_cast<Engine::Transform*>(rect), before);
    EXPECT_EQ(handle.Get(), before);
    EXPECT_EQ(object->GetComponent<Engine::RectTransform>(), rect);
    EXPECT_EQ(object->GetTransform()->kind(), Engine::TransformKind::Rect);
    EXPECT_EQ(rect->parent(), parent->GetTransform());
    EXPECT_EQ(parent->GetTransform()->GetChild(0), rect);
    EXPECT_EQ(child->GetTransform()->parent(), rect);
    EXPECT_EQ(rect->localPosition(), (Engine::Vector3 { 3.0f, 4.0f, 5.0f }));
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2 { 100.0f, 100.0f }));
    // On a transform that is already a rect the call changes nothing and returns the same one.
    EXPECT_EQ(object->EnsureRectTransform(), rect);
}

TEST_F(HandleTest, LiveCountFollowsCreationAndDestruction)
{
    // Compared with a starting value, because the engine may already hold live objects of its own.
    // The three added are the scene object, its transform and the Plain component.
    size_t before = ObjectRegistry::LiveCount();
    SceneObject* object = SceneObject::Create("A"); // the object and its transform
    object->AddComponent<Plain>();
    EXPECT_EQ(ObjectRegistry::LiveCount(), before + 3);
    Engine::Destroy(object);
    Tick();
    EXPECT_EQ(ObjectRegistry::LiveCount(), before);
}

} // namespace
