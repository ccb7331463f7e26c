// Hook order of components on add, instantiate, activate, deactivate and destroy.
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::SceneObject;

namespace {

using Lines = std::vector<std::string>;

// Recorders append lines to one shared list, so a test can read the hook order across several
// objects. The usual pattern is to build, drop the lines so far with Take, act, and compare the
// whole list, which also catches hooks that should not have run.
class ObjectLifecycleTest : public EngineTest {
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the base set-up has to be called by hand.
        EngineTest::SetUp();
        Engine::Time::SetFixedDeltaTime(10.0f); // no physics steps unless a test asks for them
    }

    // Lambdas in the tests hold copies of this pointer, which keeps the list alive for as long as
    // a hook or a template may still write to it.
    std::shared_ptr<HookLog> hooks = std::make_shared<HookLog>();

    // Without a label the lines begin with the object's name, as in "A:OnCreate". Frame hooks are
    // off by default, so a Tick adds no more than the OnStart line.
    HookRecorder* Record(SceneObject* object, std::string label = {}, HookRecorder::FrameHooks frameHooks = HookRecorder::FrameHooks::Skip)
    {
        return object->AddComponent<HookRecorder>(hooks, std::move(label), frameHooks);
    }
    SceneObject* Child(SceneObject* parent, std::string name)
    {
        return SceneObject::CreateChild(std::move(name), parent->GetTransform());
    }
    // Empties the list in place instead of replacing it, because the recorders go on writing to
    // the same one.
    Lines Take()
    {
        Lines taken = *hooks;
        hooks->clear();
        return taken;
    }
};

// Has no hooks of its own; it hosts routines and is something for the lookups to find.
class Plain final : public Engine::Component { };

class Thrower final : public Engine::Component {
public:
    void OnCreate() override { throw std::runtime_error("create failed"); }
    void OnFrame() override { throw std::logic_error("frame failed"); }
};

// Destroys its own object (or only itself) at once, then throws.
class DestroysSelfThenThrows final : public Engine::Component {
public:
    explicit DestroysSelfThenThrows(bool wholeObject)
        : _wholeObject(wholeObject)
    {
    }
    void OnFrame() override
    {
        // After either call this component no longer exists, so the throw below uses no member.
        // Whoever catches the exception cannot ask the component for its object either.
        if (_wholeObject)
            Engine::DestroyImmediate(GetSceneObject());
        else
            Engine::DestroyImmediate(this);
        throw std::runtime_error("gone");
    }

private:
    bool _wholeObject;
};

// Asks for a RectTransform through a constant of the type, so the need is known before an instance
// exists.
class Widget final : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;
};

// Never ends by itself, so when its running count drops to 0, something else has stopped it.
Engine::Routine Forever()
{
    for (;;)
        co_yield nullptr;
}

// ---- Adding ---------------------------------------------------------------------------------

TEST_F(ObjectLifecycleTest, AddingToAnActiveObjectRunsCreateThenEnableAtOnce)
{
    SceneObject* object = SceneObject::Create("A");
    Record(object, "first");
    Record(object, "second");
    // The hooks are not grouped by kind: the first recorder is created and enabled before the
    // second is added.
    EXPECT_EQ(Take(), (Lines { "first:OnCreate", "first:OnEnable", "second:OnCreate", "second:OnEnable" }));
}

TEST_F(ObjectLifecycleTest, AddingToAnInactiveObjectWaitsForItsFirstActivation)
{
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    HookRecorder* recorder = Record(object);
    EXPECT_TRUE(hooks->empty());
    Tick();
    EXPECT_TRUE(hooks->empty());
    EXPECT_FALSE(recorder->HasStarted());

    object->SetActive(true);
    EXPECT_EQ(Take(), (Lines { "A:OnCreate", "A:OnEnable" }));
    object->SetActive(false);
    object->SetActive(true);
    // OnCreate is missing here, as it runs once, at the first activation; later ones repeat only
    // the enable and disable pair.
    EXPECT_EQ(Take(), (Lines { "A:OnDisable", "A:OnEnable" }));
}

TEST_F(ObjectLifecycleTest, ADisabledComponentIsCreatedButNotEnabled)
{
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    HookRecorder* recorder = Record(object);
    // Switched off before the first activation, so the two hooks come apart: OnCreate needs an
    // active object, OnEnable needs the component's own switch as well.
    recorder->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Lines { "A:OnCreate" }));
    Tick();
    EXPECT_FALSE(recorder->HasStarted());

    recorder->SetEnabled(true);
    Tick();
    EXPECT_EQ(Take(), (Lines { "A:OnEnable", "A:OnStart" }));
    recorder->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines { "A:OnDisable" }));
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
}

// ---- Activation -----------------------------------------------------------------------------

TEST_F(ObjectLifecycleTest, ActivationRunsHooksTopDownForActiveChildrenOnly)
{
    SceneObject* root = SceneObject::Create("Root");
    root->SetActive(false);
    SceneObject* a = Child(root, "A");
    SceneObject* a1 = Child(a, "A1");
    SceneObject* b = Child(root, "B");
    b->SetActive(false);
    // The recorders are added in another order than the tree's, so the expected order can only
    // come from the hierarchy.
    Record(a1);
    Record(b);
    Record(a);
    Record(root);
    EXPECT_TRUE(hooks->empty());

    root->SetActive(true);
    EXPECT_EQ(Take(), (Lines { "Root:OnCreate", "Root:OnEnable", "A:OnCreate", "A:OnEnable", "A1:OnCreate", "A1:OnEnable" }));
    EXPECT_TRUE(a1->ActiveInHierarchy());
    EXPECT_FALSE(b->ActiveInHierarchy());

    root->SetActive(false);
    // Disabling goes from the top down as well, while destruction goes from the bottom up.
    EXPECT_EQ(Take(), (Lines { "Root:OnDisable", "A:OnDisable", "A1:OnDisable" }));
    EXPECT_FALSE(a->ActiveInHierarchy());
    // ActiveSelf keeps the object's own flag while a parent is off. That flag is what lets A come
    // back with the root, and what keeps B out until it is set.
    EXPECT_TRUE(a->ActiveSelf());

    b->SetActive(true); // still under an inactive root: nothing runs
    EXPECT_TRUE(hooks->empty());
    root->SetActive(true);
    // This is B's first activation in the hierarchy, so B alone gets OnCreate.
    EXPECT_EQ(Take(), (Lines { "Root:OnEnable", "A:OnEnable", "A1:OnEnable", "B:OnCreate", "B:OnEnable" }));
}

TEST_F(ObjectLifecycleTest, ReparentingUnderAnInactiveParentDisables)
{
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    SceneObject* object = SceneObject::Create("A");
    Record(object);
    Take();
    // The move changes no flag of the object itself; its new place alone makes it inactive and
    // runs the hook. Back at the top level it is enabled again without a second OnCreate.
    object->GetTransform()->SetParent(hidden->GetTransform(), false);
    EXPECT_EQ(Take(), (Lines { "A:OnDisable" }));
    object->GetTransform()->SetParent(nullptr, false);
    EXPECT_EQ(Take(), (Lines { "A:OnEnable" }));
}

TEST_F(ObjectLifecycleTest, DeactivationStopsTheRoutinesOfEveryComponentBelow)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = Child(root, "Child");
    auto* own = root->AddComponent<Plain>();
    auto* below = child->AddComponent<Plain>();
    own->StartRoutine(Forever());
    below->StartRoutine(Forever());
    EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(own->GetObjectId()), 1u);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(below->GetObjectId()), 1u);

    own->SetEnabled(false); // disabling a component alone keeps its routines
    EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(own->GetObjectId()), 1u);

    root->SetActive(false);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(own->GetObjectId()), 0u);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(below->GetObjectId()), 0u);

    // A start on an inactive object is refused: the result tests false, and one error names the
    // object.
    EXPECT_FALSE(below->StartRoutine(Forever()));
    EXPECT_EQ(log.Count("A routine cannot be started on 'Child'", Engine::LogLevel::Error), 1u);
}

TEST_F(ObjectLifecycleTest, AComponentDestroyedAtOnceByAnActivationHookSkipsNoSibling)
{
    // The hooks of one component destroy a component of the same object at once: the others
    // are still created and enabled, in order.
    enum class Victim { Itself, AnEarlierOne };
    for (Victim victim : { Victim::Itself, Victim::AnEarlierOne }) {
        SCOPED_TRACE(victim == Victim::Itself ? "itself" : "an earlier one");
        SceneObject* object = SceneObject::Create("A");
        object->SetActive(false);
        HookRecorder* first = Record(object, "first");
        HookRecorder* second = Record(object, "second");
        Record(object, "third");
        Record(object, "fourth");
        // The hook runs while the components are being activated, so the list shrinks under that
        // walk. With a plain index, removing second from place 1 would move third into its place,
        // and the step to place 2 would land on fourth.
        Engine::Handle<HookRecorder> target(victim == Victim::Itself ? second : first);
        second->onHook = [target](std::string_view hook) {
            if (hook == "OnCreate")
                Engine::DestroyImmediate(target.Get());
        };
        object->SetActive(true);
        // A component destroyed in its own OnCreate was never enabled, so it gets OnDestroy
        // without OnDisable. The earlier one was enabled and gets both, in the middle of second's
        // activation and before second:OnEnable.
        Lines expected = victim == Victim::Itself
            ? Lines { "first:OnCreate", "first:OnEnable", "second:OnCreate", "second:OnDestroy", "third:OnCreate", "third:OnEnable",
                  "fourth:OnCreate", "fourth:OnEnable" }
            : Lines { "first:OnCreate", "first:OnEnable", "second:OnCreate", "first:OnDisable", "first:OnDestroy", "second:OnEnable",
                  "third:OnCreate", "third:OnEnable", "fourth:OnCreate", "fourth:OnEnable" };
        EXPECT_EQ(Take(), expected);
        Engine::DestroyImmediate(object);
        // Drops the destroy lines as well, so that the next pass starts from an empty list.
        Take();
    }
}

// ---- Start and frame hooks ------------------------------------------------------------------

TEST_F(ObjectLifecycleTest, StartRunsOnceBeforeTheFirstFrameHook)
{
    SceneObject* object = SceneObject::Create("A");
    Record(object, {}, HookRecorder::FrameHooks::Record);
    Take();
    Tick();
    EXPECT_EQ(Take(), (Lines { "A:OnStart", "A:OnFrame", "A:OnLateFrame", "A:OnGUI", "A:OnPostRender" }));
    Tick();
    EXPECT_EQ(Take(), (Lines { "A:OnFrame", "A:OnLateFrame", "A:OnGUI", "A:OnPostRender" }));
}

// The documented rule: OnStart runs in the first start phase that begins after the component
// became active and enabled. Added in a frame hook: next frame. Added in a physics step (before
// the start phase): the same frame.
TEST_F(ObjectLifecycleTest, AComponentAddedInAFrameHookStartsInTheNextFrame)
{
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* first = Record(object, "first", HookRecorder::FrameHooks::Record);
    Tick();
    Take();
    // A local copy for the lambda: hooks is a member, and naming it there would capture the test
    // object instead of the pointer.
    auto hookLog = hooks;
    first->onHook = [object, hookLog](std::string_view hook) {
        // The count of 1 limits this to one addition, since OnFrame comes back in the next tick.
        if (hook == "OnFrame" && object->GetComponents<HookRecorder>().size() == 1)
            object->AddComponent<HookRecorder>(hookLog, "added", HookRecorder::FrameHooks::Record);
    };
    Tick();
    // The later phases of this frame pass over added although it is enabled: it gets no frame
    // hooks before its OnStart.
    EXPECT_EQ(Take(), (Lines { "first:OnFrame", "added:OnCreate", "added:OnEnable", "first:OnLateFrame", "first:OnGUI", "first:OnPostRender" }));
    Tick();
    // Each phase finishes for all components, in the order they were added, before the next phase
    // begins.
    EXPECT_EQ(Take(), (Lines { "added:OnStart", "first:OnFrame", "added:OnFrame", "first:OnLateFrame", "added:OnLateFrame", "first:OnGUI",
                          "added:OnGUI", "first:OnPostRender", "added:OnPostRender" }));
}

TEST_F(ObjectLifecycleTest, AComponentAddedInAStartHookStartsInTheNextFrame)
{
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* first = Record(object, "first");
    auto hookLog = hooks;
    first->onHook = [object, hookLog](std::string_view hook) {
        if (hook == "OnStart")
            object->AddComponent<HookRecorder>(hookLog, "added");
    };
    Take();
    Tick();
    // added is created during the start phase but stays out of it, as only a phase that begins
    // afterwards counts.
    EXPECT_EQ(Take(), (Lines { "first:OnStart", "added:OnCreate", "added:OnEnable" }));
    Tick();
    EXPECT_EQ(Take(), (Lines { "added:OnStart" }));
}

TEST_F(ObjectLifecycleTest, AComponentAddedInAPhysicsStepStartsInTheSameFrame)
{
    // Replaces the fixture's long step, so that physics steps happen within a Tick.
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* first = Record(object, "first", HookRecorder::FrameHooks::Record);
    // Gets first's own OnStart out of the way before the lines are compared.
    Tick();
    Take();
    auto hookLog = hooks;
    first->onHook = [object, hookLog](std::string_view hook) {
        if (hook == "OnPhysicsStep" && object->GetComponents<HookRecorder>().size() == 1)
            object->AddComponent<HookRecorder>(hookLog, "added");
    };
    Tick();
    Lines lines = Take();
    // Only the first four lines matter here and the rest of the frame is left open; the assert
    // keeps begin() + 4 inside the list.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), (Lines { "first:OnPhysicsStep", "added:OnCreate", "added:OnEnable", "added:OnStart" }));
}

TEST_F(ObjectLifecycleTest, AHookThatThrowsIsLoggedAndTheOthersStillRun)
{
    SceneObject* object = SceneObject::Create("Broken");
    // Added first, so it runs ahead of the recorder in each phase, and an exception that escaped
    // would cut the recorder off.
    object->AddComponent<Thrower>();
    Record(object, {}, HookRecorder::FrameHooks::Record);
    EXPECT_EQ(log.Count("runtime_error: create failed (in OnCreate of Thrower on 'Broken')", Engine::LogLevel::Exception), 1u);
    Take();
    Tick();
    // OnFrame is called although OnCreate threw, so a failed creation does not take the component
    // out of the frame.
    EXPECT_EQ(log.Count("logic_error: frame failed (in OnFrame of Thrower on 'Broken')", Engine::LogLevel::Exception), 1u);
    EXPECT_EQ(Take(), (Lines { "Broken:OnStart", "Broken:OnFrame", "Broken:OnLateFrame", "Broken:OnGUI", "Broken:OnPostRender" }));
}

TEST_F(ObjectLifecycleTest, AHookThatDestroysItsComponentAtOnceAndThrowsIsLogged)
{
    for (bool wholeObject : { true, false }) {
        SCOPED_TRACE(wholeObject ? "whole object" : "component only");
        // Both passes expect exactly one line with the same text, so the line of the first has to
        // go.
        log.Clear();
        SceneObject* object = SceneObject::Create("Doomed");
        // A handle can still be asked after the destruction, when a raw pointer would dangle.
        Engine::Handle<DestroysSelfThenThrows> component(object->AddComponent<DestroysSelfThenThrows>(wholeObject));
        Record(object, {}, HookRecorder::FrameHooks::Record);
        Take();
        Tick();
        EXPECT_FALSE(component);
        EXPECT_EQ(log.Count("runtime_error: gone (in OnFrame of DestroysSelfThenThrows, which the hook destroyed)", Engine::LogLevel::Exception), 1u);
        // When the whole object goes, the recorder behind the thrower is destroyed before its turn
        // and gets no frame hook. When only the component goes, the recorder runs its full frame.
        Lines expected = wholeObject ? Lines { "Doomed:OnStart", "Doomed:OnDisable", "Doomed:OnDestroy" }
                                     : Lines { "Doomed:OnStart", "Doomed:OnFrame", "Doomed:OnLateFrame", "Doomed:OnGUI", "Doomed:OnPostRender" };
        EXPECT_EQ(Take(), expected);
        if (!wholeObject)
            Engine::DestroyImmediate(object);
    }
}

// ---- Instantiate ----------------------------------------------------------------------------

TEST_F(ObjectLifecycleTest, InstantiateHoldsHooksBackUntilTheCopyIsBuilt)
{
    auto hookLog = hooks;
    // 99 is not a count the builder could see, so a builder that never ran cannot pass for one
    // that saw no hooks.
    auto seenDuringBuild = std::make_shared<size_t>(99);
    // Adding to an active object normally runs the hooks at once. Here they have to wait, or
    // Root:OnCreate would run before Child exists.
    Engine::Template panel { "Panel", [hookLog, seenDuringBuild](SceneObject& root) {
                                root.AddComponent<HookRecorder>(hookLog, "Root");
                                SceneObject* child = SceneObject::CreateChild("Child", root.GetTransform());
                                child->AddComponent<HookRecorder>(hookLog, "Child");
                                root.AddComponent<HookRecorder>(hookLog, "Root2");
                                *seenDuringBuild = hookLog->size();
                            } };
    SceneObject* copy = Engine::Instantiate(panel);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*seenDuringBuild, 0u);
    EXPECT_EQ(copy->name(), "Panel");
    EXPECT_EQ(copy->GetTransform()->parent(), nullptr);
    // Hooks are released object by object from the top down: Root2 was added last but sits on the
    // root, so it comes before Child.
    EXPECT_EQ(Take(), (Lines { "Root:OnCreate", "Root:OnEnable", "Root2:OnCreate", "Root2:OnEnable", "Child:OnCreate", "Child:OnEnable" }));
}

TEST_F(ObjectLifecycleTest, InstantiateUnderAnInactiveParentWaitsForActivation)
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    auto hookLog = hooks;
    Engine::Template item { "Item", [hookLog](SceneObject& root) { root.AddComponent<HookRecorder>(hookLog); } };
    SceneObject* copy = Engine::Instantiate(item, parent->GetTransform());
    EXPECT_EQ(copy->GetTransform()->parent(), parent->GetTransform());
    // The end of the build releases no hooks here, because the copy is inactive through its
    // parent.
    EXPECT_TRUE(hooks->empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines { "Item:OnCreate", "Item:OnEnable" }));
}

TEST_F(ObjectLifecycleTest, InstantiateKeepsTheTemplatesLocalLayoutUnlessAskedForWorldPosition)
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({ 10.0f, 0.0f, 0.0f });
    Engine::Template item { "Item", [](SceneObject& root) { root.GetTransform()->SetLocalPosition({ 1.0f, 2.0f, 0.0f }); } };

    SceneObject* local = Engine::Instantiate(item, parent->GetTransform());
    EXPECT_EQ(local->GetTransform()->localPosition(), (Engine::Vector3 { 1.0f, 2.0f, 0.0f }));
    // The local values are kept, so the parent's 10 plus 1 gives 11 in the world.
    EXPECT_EQ(local->GetTransform()->position(), (Engine::Vector3 { 11.0f, 2.0f, 0.0f }));

    SceneObject* world = Engine::Instantiate(item, parent->GetTransform(), true);
    // With true, the template's position is read as a world position: 1 minus the parent's 10
    // gives a local -9.
    EXPECT_EQ(world->GetTransform()->localPosition(), (Engine::Vector3 { -9.0f, 2.0f, 0.0f }));
    EXPECT_EQ(world->GetTransform()->position(), (Engine::Vector3 { 1.0f, 2.0f, 0.0f }));
    EXPECT_EQ(parent->GetTransform()->GetChild(1), world->GetTransform());
}

TEST_F(ObjectLifecycleTest, InstantiateOfANullTemplateIsRefused)
{
    // A path with no template behind it gives a null template, which Instantiate answers with
    // nullptr and one error.
    EXPECT_EQ(Engine::Instantiate(Engine::Resources::LoadTemplate("Missing/Thing")), nullptr);
    EXPECT_EQ(log.Count("Instantiate: the template is null.", Engine::LogLevel::Error), 1u);
}

// ---- Destroy --------------------------------------------------------------------------------

TEST_F(ObjectLifecycleTest, DestroyWaitsForTheEndOfTheFrameAndGoesBottomUpNewestFirst)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = Child(root, "A");
    SceneObject* a1 = Child(a, "A1");
    SceneObject* b = Child(root, "B");
    Record(root, "Root1");
    Record(root, "Root2");
    Record(a);
    Record(a1);
    Record(b);
    // Lets everything start first; otherwise OnStart lines would stand among the destroy lines
    // below.
    Tick();
    Take();

    Engine::Destroy(root);
    EXPECT_TRUE(root->IsDestroyRequested());
    // The request for the root covers what is below it. Until the flush no hook has run and
    // handles still resolve.
    EXPECT_TRUE(b->IsDying());
    EXPECT_TRUE(hooks->empty());
    Engine::Handle<SceneObject> handle(root);
    EXPECT_TRUE(handle);

    Tick();
    // Later siblings go first (B before A), children before parents (A1 before A) and, on one
    // object, the newest component first (Root2 before Root1). OnDisable comes right before
    // OnDestroy for each component.
    EXPECT_EQ(Take(), (Lines { "B:OnDisable", "B:OnDestroy", "A1:OnDisable", "A1:OnDestroy", "A:OnDisable", "A:OnDestroy",
                          "Root2:OnDisable", "Root2:OnDestroy", "Root1:OnDisable", "Root1:OnDestroy" }));
    EXPECT_FALSE(handle);
}

TEST_F(ObjectLifecycleTest, DestroyRequestedInAFrameHookSkipsTheLaterHooksOfThatFrame)
{
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* recorder = Record(object, {}, HookRecorder::FrameHooks::Record);
    recorder->onHook = [object](std::string_view hook) {
        if (hook == "OnFrame")
            Engine::Destroy(object);
    };
    Take();
    Tick();
    // The request takes the recorder out of the remaining phases, and the flush at the end of the
    // same Tick adds the last two lines.
    EXPECT_EQ(Take(), (Lines { "A:OnStart", "A:OnFrame", "A:OnDisable", "A:OnDestroy" }));
}

TEST_F(ObjectLifecycleTest, DestroyOfAComponentKeepsItsObject)
{
    SceneObject* object = SceneObject::Create("A");
    HookRecorder* first = Record(object, "first");
    Record(object, "second");
    Take();
    Engine::Destroy(first);
    // GetComponent passes over the dying first, but the indexes still count it until the flush, so
    // second is still at 1. The transform has no index here.
    EXPECT_EQ(object->GetComponent<HookRecorder>()->GetObjectId(), object->GetComponentAt(1)->GetObjectId());
    Tick();
    // first gets no OnStart, as its destruction was requested before the start phase.
    EXPECT_EQ(Take(), (Lines { "second:OnStart", "first:OnDisable", "first:OnDestroy" }));
    EXPECT_EQ(object->ComponentCount(), 1u);
    EXPECT_TRUE(Engine::Handle<SceneObject>(object));
}

TEST_F(ObjectLifecycleTest, DestroyWithADelayWaitsForScaledSeconds)
{
    SceneObject* object = SceneObject::Create("A");
    Engine::Handle<SceneObject> handle(object);
    Engine::Destroy(object, 0.5f);
    // A delayed request does not mark the object until its time is up.
    EXPECT_FALSE(object->IsDestroyRequested());
    RunFor(0.45f);
    EXPECT_TRUE(handle);
    // Of the 0.5 seconds about 0.45 have passed. At scale 0 a further second adds nothing, and the
    // last 0.1 takes the total past the limit.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(1.0f);
    EXPECT_TRUE(handle);
    Engine::Time::SetTimeScale(1.0f);
    RunFor(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(ObjectLifecycleTest, AComponentNeverCreatedGetsNoDestroyHooks)
{
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    Record(object);
    Engine::Destroy(object);
    Tick();
    // OnDisable and OnDestroy answer to an OnCreate that ran; this recorder was never active, so
    // it goes silently.
    EXPECT_TRUE(hooks->empty());
}

TEST_F(ObjectLifecycleTest, DestroyOfATransformOrTwiceIsHandled)
{
    SceneObject* object = SceneObject::Create("A");
    Record(object);
    Take();
    // Refused with an error, and the object stays: a transform goes only together with its object.
    Engine::Destroy(object->GetTransform());
    EXPECT_EQ(log.Count("the Transform of 'A' cannot be destroyed on its own", Engine::LogLevel::Error), 1u);
    Engine::Destroy(object);
    Engine::Destroy(object);
    // A request for a component of an object that is already dying adds nothing, just like the
    // repeated one above; the hooks run once.
    Engine::Destroy(object->GetComponentAt(0));
    Tick();
    EXPECT_EQ(Take(), (Lines { "A:OnDisable", "A:OnDestroy" }));
}

TEST_F(ObjectLifecycleTest, DestroyRequestedInADestroyHookIsCarriedOutInTheSameFlush)
{
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    HookRecorder* recorder = Record(first);
    Record(second);
    recorder->onHook = [second](std::string_view hook) {
        if (hook == "OnDestroy")
            Engine::Destroy(second);
    };
    Take();
    Engine::Destroy(first);
    Tick();
    // Second is still alive in the start phase, so it starts. Its request comes up during the
    // flush, which goes on to new requests instead of leaving them for the next frame.
    EXPECT_EQ(Take(), (Lines { "Second:OnStart", "First:OnDisable", "First:OnDestroy", "Second:OnDisable", "Second:OnDestroy" }));
}

TEST_F(ObjectLifecycleTest, DestroyImmediateRunsTheHooksAtOnce)
{
    SceneObject* object = SceneObject::Create("A");
    Record(object);
    Take();
    Engine::Handle<SceneObject> handle(object);
    Engine::DestroyImmediate(object);
    // No Tick is needed, as the hooks run inside the call. The raw pointer must not be used after
    // it.
    EXPECT_EQ(Take(), (Lines { "A:OnDisable", "A:OnDestroy" }));
    EXPECT_FALSE(handle);
}

TEST_F(ObjectLifecycleTest, DestroyStopsTheRoutinesOfTheComponents)
{
    SceneObject* object = SceneObject::Create("A");
    auto* component = object->AddComponent<Plain>();
    component->StartRoutine(Forever());
    Engine::Destroy(object);
    // The request alone stops nothing; the routine runs on until the flush.
    EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(component->GetObjectId()), 1u);
    // Copied before the tick, because the component cannot be asked once it is gone.
    Engine::ObjectId id = component->GetObjectId();
    Tick();
    EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(id), 0u);
}

// ---- Application events ---------------------------------------------------------------------

TEST_F(ObjectLifecycleTest, ApplicationEventsReachEveryLiveComponent)
{
    SceneObject* active = SceneObject::Create("Active");
    Record(active);
    SceneObject* disabled = SceneObject::Create("Disabled");
    Record(disabled)->SetEnabled(false);
    SceneObject* neverActive = SceneObject::Create("NeverActive");
    neverActive->SetActive(false);
    Record(neverActive);
    Take();

    Engine::ApplicationPause(true);
    Engine::ApplicationFocus(false);
    Engine::Quit();
    // What counts is that OnCreate has run, not that the component is enabled: Disabled is reached
    // and NeverActive is not. One event goes to all of them before the next begins.
    EXPECT_EQ(Take(), (Lines { "Active:OnApplicationPause(true)", "Disabled:OnApplicationPause(true)", "Active:OnApplicationFocus(false)",
                          "Disabled:OnApplicationFocus(false)", "Active:OnQuit", "Disabled:OnQuit" }));
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(ObjectLifecycleTest, ApplicationEventsSkipComponentsWhoseDestructionWasRequested)
{
    SceneObject* doomed = SceneObject::Create("Doomed");
    Record(doomed);
    SceneObject* child = Child(doomed, "DoomedChild");
    Record(child);
    SceneObject* kept = SceneObject::Create("Kept");
    Record(kept);
    HookRecorder* gone = Record(kept, "GoneComponent");
    Take();

    Engine::Destroy(doomed);
    Engine::Destroy(gone);
    Engine::ApplicationPause(true);
    Engine::Quit();
    // Nothing has been flushed, so the doomed objects still exist and are skipped by their state.
    // DoomedChild is covered by its parent's request, while GoneComponent is skipped alone and its
    // neighbour is still served.
    EXPECT_EQ(Take(), (Lines { "Kept:OnApplicationPause(true)", "Kept:OnQuit" }));
}

// ---- Lookups --------------------------------------------------------------------------------

TEST_F(ObjectLifecycleTest, LookupsSkipDestroyedAndByDefaultInactiveObjects)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* hidden = Child(root, "Hidden");
    hidden->SetActive(false);
    auto* inHidden = hidden->AddComponent<Plain>();
    SceneObject* shown = Child(root, "Shown");
    auto* inShown = shown->AddComponent<Plain>();
    auto* doomed = SceneObject::Create("Doomed")->AddComponent<Plain>();

    // Hidden comes before Shown in the tree, so the default search has to pass over it; with true
    // the same search stops at Hidden.
    EXPECT_EQ(root->GetComponentInChildren<Plain>(), inShown);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(true), inHidden);
    EXPECT_EQ(root->GetComponentsInChildren<Plain>(true).size(), 2u);
    // The search upward begins at the component's own object, so it finds Hidden's transform and
    // not Root's.
    EXPECT_EQ(inHidden->GetComponentInParent<Engine::Transform>(true), hidden->GetTransform());
    EXPECT_EQ(root->GetComponent<Engine::Transform>(), root->GetTransform());

    EXPECT_EQ(Engine::FindObjectsOfType<Plain>(), (std::vector<Plain*> { inShown, doomed }));
    EXPECT_EQ(Engine::FindObjectsOfType<Plain>(true), (std::vector<Plain*> { inHidden, inShown, doomed }));
    Engine::Destroy(doomed->GetSceneObject());
    // The request is enough to drop out of a search; no tick has run in between.
    EXPECT_EQ(Engine::FindObjectsOfType<Plain>(), (std::vector<Plain*> { inShown }));
    Engine::Destroy(root);
    EXPECT_EQ(Engine::FindObjectOfType<Plain>(true), nullptr);
}

TEST_F(ObjectLifecycleTest, AComponentTypeThatAsksForARectTransformKeepsTheObjectsTransform)
{
    // Whatever was linked to the transform before (pointers, handles, children) stays linked.
    SceneObject* object = SceneObject::Create("A");
    SceneObject* child = Child(object, "Child");
    Engine::Transform* transform = object->GetTransform();
    Engine::Handle<Engine::Transform> handle(transform);
    // Values that a transform built from scratch would not carry over.
    transform->SetLocalScale({ 2.0f, 2.0f, 1.0f });
    EXPECT_EQ(object->GetRectTransform(), nullptr);

    object->AddComponent<Widget>();
    ASSERT_NE(object->GetRectTransform(), nullptr);
    // The same address as before, so pointers and handles taken earlier still lead to it.
    EXPECT_EQ(static_cast<Engine::Transform*>(object->GetRectTransform()), transform);
    EXPECT_EQ(handle.Get(), transform);
    EXPECT_EQ(transform->localScale(), (Engine::Vector3 { 2.0f, 2.0f, 1.0f }));
    EXPECT_EQ(child->GetTransform()->parent(), transform);
}

TEST_F(ObjectLifecycleTest, EveryLookupSkipsTheComponentsOfADyingObject)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* doomed = Child(root, "Doomed");
    auto* plain = doomed->AddComponent<Plain>();
    Engine::Destroy(doomed);

    struct Case {
        const char* lookup;
        Engine::Component* found;
    };
    // The rows are worked out here, after the request and before any flush, so the pointers are
    // still valid. Lookups that return a list are turned into plain or nullptr to fit the column.
    const Case cases[] = {
        { "GetComponent", doomed->GetComponent<Plain>() },
        { "GetComponent<Transform>", doomed->GetComponent<Engine::Transform>() },
        { "GetComponents", doomed->GetComponents<Plain>().empty() ? nullptr : plain },
        { "GetComponentInChildren", root->GetComponentInChildren<Plain>(true) },
        { "GetComponentsInChildren", root->GetComponentsInChildren<Plain>(true).empty() ? nullptr : plain },
        { "GetComponentInParent", doomed->GetComponentInParent<Plain>(true) },
        { "Component::GetComponent", plain->GetComponent<Plain>() },
        { "FindObjectOfType", Engine::FindObjectOfType<Plain>(true) },
        { "FindObjectsOfType", Engine::FindObjectsOfType<Plain>(true).empty() ? nullptr : plain },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, nullptr) << c.lookup;
    EXPECT_TRUE(plain->IsDying());
    EXPECT_EQ(root->GetComponent<Engine::Transform>(), root->GetTransform()); // the parent lives on
}

// ---- Destruction and the hierarchy ----------------------------------------------------------

TEST_F(ObjectLifecycleTest, ADestroyHookCannotMoveAChildOutOfTheDyingTree)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = Child(root, "Child");
    Record(child);
    HookRecorder* parentHooks = Record(root);
    Engine::Handle<SceneObject> childHandle(child);
    parentHooks->onHook = [childHandle](std::string_view hook) {
        if (hook == "OnDestroy" && childHandle)
            childHandle->GetTransform()->SetParent(nullptr);
    };
    Take();

    Engine::Destroy(root);
    Tick();
    EXPECT_EQ(Take(), (Lines { "Child:OnDisable", "Child:OnDestroy", "Root:OnDisable", "Root:OnDestroy" }));
    EXPECT_FALSE(childHandle); // it went with its parent
    // The one refusal shows that the child still existed in the root's OnDestroy, although its own
    // hooks had already run.
    EXPECT_EQ(log.Count("SetParent: 'Child' is being destroyed", Engine::LogLevel::Error), 1u);
}

TEST_F(ObjectLifecycleTest, AChildMovedOutOfADyingParentBeforeTheFlushLivesOn)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = Child(root, "Child");
    Record(child, {}, HookRecorder::FrameHooks::Record);
    Tick();
    Take();

    Engine::Destroy(root);
    EXPECT_TRUE(child->IsDying());
    // The child was dying only through its parent, so leaving the parent before the flush is
    // enough to save it. Once the flush runs, as in the test above, SetParent refuses.
    child->GetTransform()->SetParent(nullptr);
    EXPECT_FALSE(child->IsDying());
    Tick();
    // No OnDisable or OnEnable appears, as the move led from one active place to another.
    EXPECT_EQ(Take(), (Lines { "Child:OnFrame", "Child:OnLateFrame", "Child:OnGUI", "Child:OnPostRender" }));
    EXPECT_TRUE(Engine::Handle<SceneObject>(child));
}

// A routine whose local adds components to its host's object when it is destroyed, so that the
// object's component list grows (and moves) while its routines are being stopped.
struct AddsComponentsWhenDestroyed {
    Engine::Handle<SceneObject> object;
    ~AddsComponentsWhenDestroyed()
    {
        // The destructor may run when the object is already gone, so the handle is asked first.
        if (SceneObject* at = object.Get()) {
            for (int i = 0; i < 32; ++i)
                at->AddComponent<Plain>();
        }
    }
};

// The handle is taken by value and so lives in the coroutine frame. adder comes into being when
// the body first runs and goes when the frame is destroyed.
Engine::Routine HoldsAdder(Engine::Handle<SceneObject> object)
{
    AddsComponentsWhenDestroyed adder { object };
    for (;;)
        co_yield nullptr;
}

TEST_F(ObjectLifecycleTest, StoppingRoutinesSurvivesRoutineLocalsThatAddComponents)
{
    enum class Stop { Deactivate, Destroy };
    for (Stop stop : { Stop::Deactivate, Stop::Destroy }) {
        SCOPED_TRACE(stop == Stop::Deactivate ? "deactivate" : "destroy");
        SceneObject* object = SceneObject::Create("A");
        auto* first = object->AddComponent<Plain>();
        auto* second = object->AddComponent<Plain>();
        first->StartRoutine(HoldsAdder(object));
        second->StartRoutine(HoldsAdder(object));
        Engine::ObjectId secondId = second->GetObjectId();
        Engine::Handle<SceneObject> handle(object);
        if (stop == Stop::Deactivate) {
            object->SetActive(false);
            // The 2 components from above and 32 from each of the two routine locals make 66, so
            // both routines were stopped even though the first stop changed the list.
            EXPECT_EQ(object->ComponentCount(), 66u);
        } else {
            Engine::Destroy(object);
            Tick();
        }
        EXPECT_EQ(Engine::RoutineScheduler::RunningCountFor(secondId), 0u);
        EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
        // After the destroy pass the handle is empty, so this call does work only after the
        // deactivate pass.
        Engine::DestroyImmediate(handle.Get());
    }
}

TEST_F(ObjectLifecycleTest, RoutinesHostedByAnObjectStopWhenItOrAParentIsDeactivated)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = Child(root, "Child");
    Engine::RoutineHandle onRoot = Engine::RoutineScheduler::Start(root->GetObjectId(), Forever());
    Engine::RoutineHandle onChild = Engine::RoutineScheduler::Start(child->GetObjectId(), Forever());
    // The host is named by id, which may be that of an object or of its transform and not only of
    // an added component.
    Engine::RoutineHandle onTransform = Engine::RoutineScheduler::Start(child->GetTransform()->GetObjectId(), Forever());
    ASSERT_TRUE(onRoot.IsRunning());

    root->SetActive(false);
    EXPECT_FALSE(onRoot.IsRunning());
    EXPECT_FALSE(onChild.IsRunning());
    EXPECT_FALSE(onTransform.IsRunning());

    // An inactive or dying object host is refused, as a component host is.
    EXPECT_TRUE(Engine::RoutineScheduler::Start(child->GetObjectId(), Forever()).IsNull());
    root->SetActive(true);
    Engine::Destroy(child);
    // The child is active again but marked for destruction, so it is refused for the second
    // reason. With the refusal above that makes the two errors counted below.
    EXPECT_TRUE(Engine::RoutineScheduler::Start(child->GetObjectId(), Forever()).IsNull());
    EXPECT_EQ(log.Count("the host object is inactive or being destroyed", Engine::LogLevel::Error), 2u);
}

TEST_F(ObjectLifecycleTest, RoutinesHostedByAnObjectStopWhenItIsDestroyed)
{
    SceneObject* object = SceneObject::Create("A");
    int steps = 0;
    // The counter comes in as a parameter because parameters are copied into the coroutine frame.
    // Captures would stay in the lambda, a temporary that is gone after this statement while the
    // routine lives on.
    Engine::RoutineHandle handle = Engine::RoutineScheduler::Start(object->GetObjectId(), [](int* steps) -> Engine::Routine {
        for (;;) {
            ++*steps;
            co_yield nullptr;
        }
    }(&steps));
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
    Tick();
    // Start itself ran the one step, up to the first yield; the tick after the destruction adds
    // none.
    EXPECT_EQ(steps, 1);
}

} // namespace
