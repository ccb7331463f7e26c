// The singleton agents on the persistent service container.
#include "core/services/AgentObject.h"
#include "core/services/ServiceContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Passing itself as the template argument gives each agent type its own Instance(), separate from
// that of UiAgent.
class TestAgent final : public QEV::AgentObject<TestAgent> { };

class UiAgent final : public QEV::AgentObject<UiAgent> {
public:
    // TestAgent does without this constant, so an agent declares it only when it needs a
    // RectTransform.
    static constexpr bool RequiresRectTransform = true;
};

class AgentObjectTest : public EngineTest {
protected:
    // Registered templates outlive a single test, so they are dropped here. Otherwise a later test
    // could find one, such as "Empty", that it never registered.
    void TearDown() override
    {
        Engine::Resources::ClearTemplates();
        EngineTest::TearDown();
    }
};

TEST_F(AgentObjectTest, CheckAgentAddsOneComponentToThePersistentContainer)
{
    // Instance() only reports what exists and creates nothing, so it is null until CheckAgent
    // runs.
    EXPECT_EQ(TestAgent::Instance(), nullptr);
    TestAgent::CheckAgent();
    TestAgent* agent = TestAgent::Instance();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetSceneObject()->name(), "ServiceContainer");
    EXPECT_EQ(agent->GetSceneObject()->GetScene(), Engine::SceneManager::GetPersistentScene());

    TestAgent::CheckAgent();
    EXPECT_EQ(TestAgent::Instance(), agent);
    // Comparing the pointer alone would miss a second component added beside the first, so the
    // components are counted too.
    EXPECT_EQ(QEV::ServiceContainer::gameObject()->GetComponents<TestAgent>().size(), 1u);
}

TEST_F(AgentObjectTest, ASecondInstanceDestroysItselfAndTheFirstStays)
{
    TestAgent::CheckAgent();
    TestAgent* first = TestAgent::Instance();
    Engine::SceneObject* other = Engine::SceneObject::Create("Placed by hand");
    other->AddComponent<TestAgent>();
    // The duplicate is looked for after a frame has run. Only the component goes away: the object
    // that carried it is still there to be queried below.
    Tick();
    EXPECT_EQ(TestAgent::Instance(), first);
    EXPECT_TRUE(other->GetComponents<TestAgent>().empty());
}

TEST_F(AgentObjectTest, DestroyedAgentClearsInstanceAndTheNextCheckMakesAFreshOne)
{
    TestAgent::CheckAgent();
    // A handle is held instead of a raw pointer because it turns false once its agent is
    // destroyed, while a raw pointer would dangle.
    Engine::Handle<TestAgent> first = TestAgent::Instance();
    TestAgent::Destroy(first.Get());
    Tick();
    EXPECT_FALSE(first);
    EXPECT_EQ(TestAgent::Instance(), nullptr);

    TestAgent::CheckAgent();
    ASSERT_NE(TestAgent::Instance(), nullptr);
    // Compares handles, not addresses, since the new agent may be allocated where the old one was.
    EXPECT_NE(Engine::Handle<TestAgent>(TestAgent::Instance()), first);
}

TEST_F(AgentObjectTest, MissingTemplateWarnsOnceAndAnswersFalse)
{
    EXPECT_FALSE(UiAgent::CheckUIAgent("Missing/Template", true));
    EXPECT_EQ(UiAgent::Instance(), nullptr);
    EXPECT_EQ(log.Count("Prefab not found to path Missing/Template", Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("UiAgent: Prefab not found to path Missing/Template"));
}

TEST_F(AgentObjectTest, UiTemplateIsInstantiatedUnderTheServiceCanvasInFront)
{
    // "Other" goes onto the canvas first, with false as its second argument. Without this sibling,
    // finding the agent at child 0 would say nothing about the effect of passing true.
    Engine::Resources::RegisterTemplate("Other", { "Other", [](Engine::SceneObject& root) { root.EnsureRectTransform(); } });
    Engine::Resources::RegisterTemplate("UiAgent", { "UiAgent", [](Engine::SceneObject& root) {
        root.AddComponent<UiAgent>();
        // An offset that is easy to recognise: x is still 12 after instantiation, so placing the
        // object under the canvas keeps the position the template set.
        root.GetRectTransform()->SetAnchoredPosition({ 12.0f, -4.0f });
    } });
    ASSERT_NE(QEV::ServiceContainer::InstantiateUI(*Engine::Resources::LoadTemplate("Other"), false), nullptr);

    EXPECT_TRUE(UiAgent::CheckUIAgent("UiAgent", true));
    UiAgent* agent = UiAgent::Instance();
    ASSERT_NE(agent, nullptr);
    Engine::RectTransform* canvas = QEV::ServiceContainer::canvas();
    EXPECT_EQ(canvas->GetSceneObject()->name(), "ServiceCanvas");
    EXPECT_EQ(canvas->GetChild(0), agent->GetTransform());
    EXPECT_EQ(agent->GetSceneObject()->GetRectTransform()->anchoredPosition().x, 12.0f);
    // An existing agent answers true without instantiating again.
    EXPECT_TRUE(UiAgent::CheckUIAgent("UiAgent", false));
    // The two children are "Other" and the one agent. A repeated instantiation would make it
    // three.
    EXPECT_EQ(canvas->ChildCount(), 2u);
}

TEST_F(AgentObjectTest, TemplateWithoutTheAgentAnswersFalse)
{
    // The template exists and can be loaded but adds no TestAgent, so the answer depends on
    // whether an agent appeared, not on whether the template was found.
    Engine::Resources::RegisterTemplate("Empty", { "Empty", [](Engine::SceneObject&) { } });
    EXPECT_FALSE(TestAgent::CheckAgent("Empty"));
    EXPECT_EQ(TestAgent::Instance(), nullptr);
}

TEST_F(AgentObjectTest, TheServiceContainerCannotBeDestroyedButIsRemadeWhenGone)
{
    Engine::SceneObject* container = QEV::ServiceContainer::gameObject();
    // A normal destroy request is refused with one logged error, and the same container is
    // returned after the frame.
    TestAgent::Destroy(container);
    Tick();
    EXPECT_EQ(log.Count("It is impossible to destroy a service container!", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(QEV::ServiceContainer::gameObject(), container);

    Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) { });
    Engine::SceneManager::LoadScene("Next");
    Tick();
    EXPECT_EQ(QEV::ServiceContainer::gameObject(), container) << "the container survives scene loads";

    // The immediate form does get past that refusal. The old pointer is dangling from here on, so
    // the remade container is checked by name and not compared with it.
    Engine::DestroyImmediate(container);
    Engine::SceneObject* remade = QEV::ServiceContainer::gameObject();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->name(), "ServiceContainer");
}

TEST_F(AgentObjectTest, TheServiceCanvasIsAnOverlayOneBelowTheTopSortingOrder)
{
    Engine::RectTransform* canvasRect = QEV::ServiceContainer::canvas();
    EXPECT_EQ(canvasRect->parent(), QEV::ServiceContainer::gameObject()->GetTransform());
    auto* canvas = canvasRect->GetSceneObject()->GetComponent<UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // One below 32767, the largest signed 16-bit value, which leaves a single order free above the
    // service canvas.
    EXPECT_EQ(canvas->sortingOrder(), 32766);
    EXPECT_EQ(canvas->renderMode(), UI::RenderMode::ScreenSpaceOverlay);
    // Asking again returns the existing canvas instead of building another.
    EXPECT_EQ(QEV::ServiceContainer::canvas(), canvasRect);
}

} // namespace
