// Scenes: the build list, loading (single, additive, async), unloading, persistent objects.
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Handle;
using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneManager;
using Engine::SceneObject;

namespace {

using Lines = std::vector<std::string>;

// Drives scene management through engine frames: tests register builders or create scenes, request
// loads and unloads, advance with Tick, RunFor or RunUntil, then compare hook order, events,
// handles and log entries. Builders and HookRecorder components write to one shared hook log, so a
// single list shows how building interleaves with component hooks. Take empties that list, so an
// expectation covers just what happened since the previous call. LoadScene and the async calls
// take effect in a later frame, whereas LoadFirstScene has activated its scene by the time it
// returns.
class SceneTest : public EngineTest {
protected:
    // Shared ownership: builder lambdas keep their own copies, so the log lives as long as one of
    // them can still run.
    std::shared_ptr<HookLog> hooks = std::make_shared<HookLog>();

    // A scene whose builder makes one object with a recorder named after the scene.
    void RegisterRecorded(const std::string& name)
    {
        // A local copy lets the lambda hold the pointer by value. Naming the member inside it
        // would capture this and tie the registered builder to the fixture's lifetime.
        auto hookLog = hooks;
        SceneManager::RegisterScene(name, [hookLog, name](Scene& scene) {
            // Build and BuildEnd bracket the creation of the object and its component, so a hook
            // that ran too early would show up between them.
            hookLog->push_back(name + ":Build");
            SceneObject* object = SceneObject::Create(name + "Object");
            object->AddComponent<HookRecorder>(hookLog);
            // Held back: nothing of the component has run yet.
            hookLog->push_back(name + ":BuildEnd(" + std::to_string(scene.RootCount()) + ")");
        });
    }
    Lines Take()
    {
        // Copies the lines and then clears the same list. Pointing hooks at a new list instead
        // would leave existing recorders writing to the old one.
        Lines taken = *hooks;
        hooks->clear();
        return taken;
    }
};

TEST_F(SceneTest, TheBuildListKeepsRegistrationOrder)
{
    // A null builder is enough here, since only the names and their order are looked up and
    // nothing is loaded.
    SceneManager::RegisterScene("InitScene", nullptr);
    SceneManager::RegisterScene("Menu", nullptr);
    EXPECT_EQ(SceneManager::SceneCountInBuild(), 2);
    EXPECT_EQ(SceneManager::GetBuildIndex("InitScene"), 0);
    EXPECT_EQ(SceneManager::GetBuildIndex("Menu"), 1);
    EXPECT_EQ(SceneManager::GetBuildIndex("Ride"), -1);
    EXPECT_TRUE(SceneManager::IsSceneInBuild("Menu"));
    EXPECT_FALSE(SceneManager::IsSceneInBuild("Ride"));
    EXPECT_EQ(SceneManager::GetSceneNameInBuild(1), "Menu");
    // With two scenes the valid indices are 0 and 1, so 2 is one past the end and gives an empty
    // name rather than a failure.
    EXPECT_EQ(SceneManager::GetSceneNameInBuild(2), "");
}

TEST_F(SceneTest, BeforeAnyLoadObjectsGoIntoAnEmptyActiveScene)
{
    Scene* active = SceneManager::GetActiveScene();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->name(), "Untitled");
    // The initial scene was never registered, hence index -1, yet it counts as a loaded scene.
    EXPECT_EQ(active->buildIndex(), -1);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneObject::Create("A")->GetScene(), active);
}

TEST_F(SceneTest, LoadSceneRunsTheBuilderInPhaseEightWithHooksHeldBack)
{
    RegisterRecorded("Menu");
    SceneManager::LoadScene("Menu");
    // LoadScene only places the request; the builder has to wait for the frame.
    EXPECT_TRUE(hooks->empty());
    Tick();
    // The builder finishes before OnCreate and OnEnable run. OnStart is missing from this list
    // because it belongs to the next frame, which the second Tick checks.
    EXPECT_EQ(Take(), (Lines { "Menu:Build", "Menu:BuildEnd(1)", "MenuObject:OnCreate", "MenuObject:OnEnable" }));
    Scene* menu = SceneManager::GetActiveScene();
    EXPECT_EQ(menu->name(), "Menu");
    EXPECT_EQ(menu->buildIndex(), 0);
    EXPECT_TRUE(menu->IsLoaded());
    EXPECT_EQ(menu->GetRootObjects().at(0)->GetScene(), menu);
    Tick();
    EXPECT_EQ(Take(), (Lines { "MenuObject:OnStart" }));
}

TEST_F(SceneTest, LoadFirstSceneActivatesAtOnceForStartUp)
{
    RegisterRecorded("InitScene");
    // No Tick follows: the builder and the first two hooks must have run by the time the call
    // returns.
    EXPECT_TRUE(Engine::LoadFirstScene("InitScene"));
    EXPECT_EQ(Take(), (Lines { "InitScene:Build", "InitScene:BuildEnd(1)", "InitSceneObject:OnCreate", "InitSceneObject:OnEnable" }));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InitScene");
    EXPECT_FALSE(Engine::LoadFirstScene("Nowhere"));
    EXPECT_EQ(log.Count("Scene 'Nowhere' cannot be loaded: it is not in the build list.", Engine::LogLevel::Error), 1u);
}

TEST_F(SceneTest, ASingleLoadDestroysTheOldObjectsFirstButKeepsPersistentOnes)
{
    RegisterRecorded("Menu");
    RegisterRecorded("Ride");
    SceneManager::LoadScene("Menu");
    Tick();
    SceneObject* keeper = SceneObject::Create("Keeper");
    keeper->AddComponent<HookRecorder>(hooks);
    Engine::DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->GetScene(), SceneManager::GetPersistentScene());
    // Handles turn false once their object is gone, so they can be tested after the load, when the
    // raw pointers may dangle.
    Handle<SceneObject> keeperHandle(keeper);
    Handle<SceneObject> menuObject(SceneManager::GetActiveScene()->GetRootObjects().at(0));
    Handle<Scene> menu(SceneManager::GetActiveScene());
    // This frame runs the OnStart hooks still due for the keeper and the menu object. Take then
    // discards them, leaving only what the Ride load causes in the next list.
    Tick();
    Take();

    auto changes = std::make_shared<Lines>();
    SceneManager::ActiveSceneChanged().Add([changes](Scene* previous, Scene* next) {
        // The previous scene can still be read for its name here but must no longer count as
        // loaded. The suffix would also be added for a null previous scene.
        changes->push_back((previous ? previous->name() : "null") + "->" + next->name() + (previous && previous->IsLoaded() ? "" : " (unloaded)"));
    });
    SceneManager::LoadScene("Ride");
    Tick();
    // The old object's hooks all come before Ride:Build, and the keeper adds no line because it
    // was moved out of Menu.
    EXPECT_EQ(Take(), (Lines { "MenuObject:OnDisable", "MenuObject:OnDestroy", "Ride:Build", "Ride:BuildEnd(1)", "RideObject:OnCreate",
                          "RideObject:OnEnable" }));
    EXPECT_EQ(*changes, (Lines { "Menu->Ride (unloaded)" }));
    EXPECT_FALSE(menuObject);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(keeperHandle);
    // The persistent scene still holds the keeper but is not part of this count.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Ride");
}

TEST_F(SceneTest, AnAsyncLoadRisesToNineTenthsThenCompletes)
{
    RegisterRecorded("Menu");
    auto operation = SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    std::vector<float> progress;
    // Each frame adds 0.3, so three frames give 0.3, 0.6 and 0.9. The last tenth stands for
    // activation, which takes a fourth frame.
    for (int i = 0; i < 3; ++i) {
        Tick();
        progress.push_back(operation->progress());
    }
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[1], 0.6f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FALSE(operation->isDone());
    // Even at 0.9 the builder has not run; building is part of activation.
    EXPECT_TRUE(hooks->empty());
    auto completed = std::make_shared<int>(0);
    operation->OnCompleted([completed](Engine::AsyncOperation&) { ++*completed; });
    Tick();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(*completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}

TEST_F(SceneTest, ACompletionCallbackThatThrowsIsLoggedAndTheOthersStillRun)
{
    RegisterRecorded("Menu");
    RegisterRecorded("Ride");
    auto first = SceneManager::LoadSceneAsync("Menu");
    // Additive, so that Ride joins Menu instead of replacing it; the scene count of 2 at the end
    // relies on this.
    auto second = SceneManager::LoadSceneAsync("Ride", LoadSceneMode::Additive);
    auto calls = std::make_shared<Lines>();
    // The throwing callback is given first, so the exception has to be contained for both the next
    // callback of the same operation and the operation behind it.
    first->OnCompleted([](Engine::AsyncOperation&) { throw std::runtime_error("no menu"); });
    first->OnCompleted([calls](Engine::AsyncOperation&) { calls->push_back("first"); });
    second->OnCompleted([calls](Engine::AsyncOperation&) { calls->push_back("second"); });
    RunFor(0.1f);
    EXPECT_EQ(*calls, (Lines { "first", "second" }));
    EXPECT_EQ(log.Count("AsyncOperation.completed: runtime_error: no menu", Engine::LogLevel::Exception), 1u);
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
}

// A completion callback that belongs to a component is not called once the component is gone,
// in each form it can be given (before completion, or at once on a finished operation).
TEST_F(SceneTest, ACompletionCallbackOfADestroyedTargetIsSkipped)
{
    struct Waiter : Engine::Component {
        int completions { 0 };
        void OnLoaded(Engine::AsyncOperation&) { ++completions; }
    };
    struct Case {
        const char* what;
        bool finishFirst; // the operation completes before the callback is given
        bool destroyFirst; // the target dies before the operation completes (not finished first)
        // A plain function pointer suffices because the lambdas below capture nothing. What they
        // need arrives as arguments.
        void (*subscribe)(Engine::AsyncOperation&, Waiter*, std::shared_ptr<int>);
        int calls;
    };
    auto byPointer = [](Engine::AsyncOperation& op, Waiter* waiter, std::shared_ptr<int> calls) {
        op.OnCompleted(waiter, [calls](Engine::AsyncOperation&) { ++*calls; });
    };
    auto byId = [](Engine::AsyncOperation& op, Waiter* waiter, std::shared_ptr<int> calls) {
        op.OnCompleted(waiter->GetObjectId(), [calls](Engine::AsyncOperation&) { ++*calls; });
    };
    // The member function form cannot reach the shared counter, so its calls are counted in the
    // component itself.
    auto byMember = [](Engine::AsyncOperation& op, Waiter* waiter, std::shared_ptr<int>) {
        op.OnCompleted(waiter, &Waiter::OnLoaded);
    };
    const Case cases[] {
        { "lambda with target, target lives", false, false, byPointer, 1 },
        { "lambda with target, target destroyed", false, true, byPointer, 0 },
        { "lambda with target id, target destroyed", false, true, byId, 0 },
        { "member function, target lives", false, false, byMember, 1 },
        { "member function, target destroyed", false, true, byMember, 0 },
        { "finished operation, target lives", true, false, byPointer, 1 },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        auto operation = std::make_shared<Engine::AsyncOperation>();
        auto* waiter = SceneObject::Create("Waiter")->AddComponent<Waiter>();
        auto calls = std::make_shared<int>(0);
        // Taken while the waiter is alive: after destruction the id is the only thing that may
        // still be used to ask about it.
        Engine::ObjectId waiterId = waiter->GetObjectId();
        if (item.finishFirst)
            operation->Complete();
        item.subscribe(*operation, waiter, calls);
        if (item.destroyFirst)
            Engine::DestroyImmediate(waiter->GetSceneObject());
        // For the case finished beforehand this is a second completion. The expected count of 1
        // also shows that the callback is not run again.
        operation->Complete();
        // The component's counter goes with the component, so it is read only while the id is
        // alive and otherwise counts as 0.
        int memberCalls = Engine::ObjectRegistry::IsAlive(waiterId) ? waiter->completions : 0;
        // Each way of subscribing feeds just one of the two counters, so their sum is the number
        // of calls whichever way was used.
        EXPECT_EQ(*calls + memberCalls, item.calls);
        if (Engine::ObjectRegistry::IsAlive(waiterId))
            Engine::DestroyImmediate(waiter->GetSceneObject());
    }
}

TEST_F(SceneTest, ACompletionCallbackWithANullOrDeadTargetIsNotCalled)
{
    auto operation = std::make_shared<Engine::AsyncOperation>();
    bool called = false;
    // The cast gives the null pointer a component type, which selects the overload taking a
    // target.
    operation->OnCompleted(static_cast<Engine::Component*>(nullptr), [&called](Engine::AsyncOperation&) { called = true; });
    operation->Complete();
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count("AsyncOperation.completed: a callback with a null target was refused.", Engine::LogLevel::Error), 1u);

    SceneObject* gone = SceneObject::Create("Gone");
    Engine::ObjectId goneId = gone->GetObjectId();
    Engine::DestroyImmediate(gone);
    // The operation is already complete, so a live target would be called; the dead id must
    // prevent that.
    operation->OnCompleted(goneId, [&called](Engine::AsyncOperation&) { called = true; });
    EXPECT_FALSE(called);
}

// Load completions as scene code gives them: the waiting component goes with the old scene.
TEST_F(SceneTest, ALoadCompletionOfAComponentOfTheUnloadedSceneIsSkipped)
{
    struct Waiter : Engine::Component {
        // Kept outside the component, because the count is read after the load has destroyed the
        // waiter.
        std::shared_ptr<int> calls;
        void OnLoaded(Engine::AsyncOperation&) { ++*calls; }
    };
    RegisterRecorded("Menu");
    auto calls = std::make_shared<int>(0);
    // Created in the scene that is active before the load, so the single load of Menu removes it
    // before completion is reported.
    auto* waiter = SceneObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->calls = calls;
    auto operation = SceneManager::LoadSceneAsync("Menu");
    operation->OnCompleted(waiter, &Waiter::OnLoaded);
    operation->OnCompleted(waiter, [calls](Engine::AsyncOperation&) { ++*calls; });
    RunUntil([&] { return operation->isDone(); });
    EXPECT_EQ(*calls, 0);
}

TEST_F(SceneTest, AnAsyncLoadStallsAtNineTenthsWhileActivationIsNotAllowed)
{
    RegisterRecorded("Menu");
    RegisterRecorded("Ride");
    auto operation = SceneManager::LoadSceneAsync("Menu");
    operation->SetAllowSceneActivation(false);
    auto later = SceneManager::LoadSceneAsync("Ride", LoadSceneMode::Additive);
    // One second is far more than the four frames a load otherwise needs, so 0.9 here is a stall
    // and not slow progress.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(later->progress(), 0.9f);
    EXPECT_FALSE(later->isDone()); // waits for the earlier request
    EXPECT_TRUE(hooks->empty());
    EXPECT_TRUE(SceneManager::IsLoading());

    operation->SetAllowSceneActivation(true);
    // Both operations already stand at 0.9, so one frame activates them in request order. Menu
    // replaces the initial scene and Ride is added, giving two scenes; in the opposite order
    // Menu's single load would have removed Ride.
    Tick();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(later->isDone());
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}

TEST_F(SceneTest, AnAdditiveLoadKeepsTheActiveSceneAndPutsItsObjectsInTheNewScene)
{
    RegisterRecorded("Overlay");
    Scene* first = SceneManager::GetActiveScene();
    SceneObject* old = SceneObject::Create("Old");
    auto loaded = std::make_shared<Lines>();
    SceneManager::SceneLoaded().Add([loaded](Scene* scene, LoadSceneMode mode) {
        loaded->push_back(scene->name() + (mode == LoadSceneMode::Additive ? " additive" : " single"));
    });
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Tick();
    EXPECT_EQ(*loaded, (Lines { "Overlay additive" }));
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    Scene* overlay = SceneManager::GetSceneByName("Overlay");
    ASSERT_NE(overlay, nullptr);
    // The builder's object lands in Overlay although the first scene stays active: while a builder
    // runs, new objects go to the scene being built.
    EXPECT_EQ(overlay->RootCount(), 1u);
    EXPECT_EQ(old->GetScene(), first);
}

TEST_F(SceneTest, UnloadingTheActiveSceneDestroysItsObjectsAndActivatesAnother)
{
    Scene* first = SceneManager::GetActiveScene();
    Scene* second = SceneManager::CreateScene("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->buildIndex(), -1);
    // Creating a scene does not activate it. Without this call the object below would go into the
    // first scene.
    EXPECT_TRUE(SceneManager::SetActiveScene(second));
    SceneObject* object = SceneObject::Create("A");
    EXPECT_EQ(object->GetScene(), second);
    object->AddComponent<HookRecorder>(hooks);
    // Discards the hooks that ran as the component was added. OnStart is still due, which is why
    // it opens the list after the Tick, ahead of the unload.
    Take();

    auto unloaded = std::make_shared<Lines>();
    SceneManager::SceneUnloaded().Add([unloaded](Scene* scene) { unloaded->push_back(scene->name()); });
    auto operation = SceneManager::UnloadSceneAsync(second);
    ASSERT_NE(operation, nullptr);
    Tick();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(Take(), (Lines { "A:OnStart", "A:OnDisable", "A:OnDestroy" }));
    EXPECT_EQ(*unloaded, (Lines { "Second" }));
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneTest, RefusedRequestsAnswerNullAndLogAnError)
{
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Count("Scene 'Nowhere' cannot be loaded: it is not in the build list.", Engine::LogLevel::Error), 1u);
    SceneManager::LoadScene("Nowhere");
    // The shorter text matches part of a message, so it counts the async refusal above as well as
    // this one: 2 in total.
    EXPECT_EQ(log.Count("Scene 'Nowhere' cannot be loaded", Engine::LogLevel::Error), 2u);

    // Only the initial scene is loaded, and one ordinary scene must remain. The persistent scene
    // is refused both for unloading and for becoming active.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
    EXPECT_EQ(log.Count("is the last loaded scene and cannot be unloaded", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetPersistentScene()), nullptr);
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::GetPersistentScene()));

    EXPECT_EQ(SceneManager::CreateScene("Untitled"), nullptr);
    EXPECT_EQ(log.Count("CreateScene: a loaded scene named 'Untitled' exists already.", Engine::LogLevel::Error), 1u);
}

TEST_F(SceneTest, OnlyRootObjectsCanBeKeptAcrossLoads)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::CreateChild("Child", root->GetTransform());
    Engine::DontDestroyOnLoad(child);
    EXPECT_EQ(log.Count("DontDestroyOnLoad: 'Child' is not a root object", Engine::LogLevel::Warning), 1u);
    // The refused child must not drag its parent along. Once the root itself is moved, the child
    // goes with it.
    EXPECT_NE(root->GetScene(), SceneManager::GetPersistentScene());
    Engine::DontDestroyOnLoad(root);
    EXPECT_EQ(child->GetScene(), SceneManager::GetPersistentScene());
}

TEST_F(SceneTest, ObjectsMadeByTheNewScenesHooksGoIntoTheNewScene)
{
    struct Spawner final : Engine::Component {
        // This runs after the builder has returned, so it checks that the new scene is already the
        // target for objects when its hooks start.
        void OnCreate() override { SceneObject::Create("Spawned"); }
    };
    SceneManager::RegisterScene("Menu", [](Scene&) { SceneObject::Create("Spawner")->AddComponent<Spawner>(); });
    SceneManager::LoadScene("Menu");
    Tick();
    Scene* menu = SceneManager::GetActiveScene();
    ASSERT_EQ(menu->RootCount(), 2u);
    EXPECT_EQ(menu->GetRootObjects()[1]->name(), "Spawned");
}

TEST_F(SceneTest, ResetForgetsScenesAndDestroysEveryObject)
{
    SceneManager::RegisterScene("Menu", nullptr);
    SceneObject* keeper = SceneObject::Create("Keeper");
    keeper->AddComponent<HookRecorder>(hooks);
    Engine::DontDestroyOnLoad(keeper);
    Take();
    Engine::Reset();
    // Being persistent protects an object from scene loads but not from an engine reset, and its
    // closing hooks still run.
    EXPECT_EQ(Take(), (Lines { "Keeper:OnDisable", "Keeper:OnDestroy" }));
    EXPECT_EQ(SceneManager::SceneCountInBuild(), 0);
    EXPECT_EQ(SceneManager::GetPersistentScene()->RootCount(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
}

TEST_F(SceneTest, ALoadAtOnceIsRefusedWhileOldScenesAreBeingUnloaded)
{
    // Carried out at once there, the load would delete the scenes being emptied.
    struct LoadsOnDestroy final : Engine::Component {
        void OnDestroy() override { SceneManager::LoadSceneNow("Ride"); }
    };
    enum class From { OldObjectsOnDestroy, ActiveSceneChanged, SceneUnloaded, UnloadSceneAsync };
    struct Case {
        From from;
        // How many LoadSceneNow calls the case makes during the unload; each must log one error.
        size_t refusals;
    };
    const Case cases[] = {
        { From::OldObjectsOnDestroy, 1 },
        { From::ActiveSceneChanged, 1 },
        { From::SceneUnloaded, 1 },
        { From::UnloadSceneAsync, 2 }, // the object's OnDestroy and SceneUnloaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // Every case starts from a fresh engine and an empty log. Listeners or messages left from
        // an earlier case would upset the refusal count.
        Engine::Reset();
        log.Clear();
        SceneManager::RegisterScene("Menu", [](Scene&) { SceneObject::Create("MenuObject"); });
        SceneManager::RegisterScene("Ride", [](Scene&) { SceneObject::Create("RideObject"); });
        // Takes arguments of any number and type, so the same lambda fits ActiveSceneChanged with
        // two scenes and SceneUnloaded with one.
        auto loadNow = [](auto&&...) { SceneManager::LoadSceneNow("Ride"); };
        if (c.from == From::OldObjectsOnDestroy)
            SceneObject::Create("Old")->AddComponent<LoadsOnDestroy>();
        if (c.from == From::ActiveSceneChanged)
            SceneManager::ActiveSceneChanged().Add(loadNow);
        if (c.from == From::SceneUnloaded || c.from == From::UnloadSceneAsync)
            SceneManager::SceneUnloaded().Add(loadNow);

        if (c.from == From::UnloadSceneAsync) {
            Scene* extra = SceneManager::CreateScene("Extra");
            // The scene argument puts the object straight into Extra, which is never made active;
            // Untitled therefore stays active when Extra goes.
            SceneObject::Create("Doomed", Engine::TransformKind::Plain, extra)->AddComponent<LoadsOnDestroy>();
            ASSERT_NE(SceneManager::UnloadSceneAsync(extra), nullptr);
            Tick();
            EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
            EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
        } else {
            // The surrounding load must still finish normally: the refused request for Ride
            // neither stops Menu nor leaves a second scene behind.
            SceneManager::LoadScene("Menu");
            Tick();
            EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
            EXPECT_EQ(SceneManager::SceneCount(), 1);
        }
        EXPECT_EQ(log.Count("Scene 'Ride' cannot be loaded at once while scenes are being unloaded; use SceneManager::LoadScene.",
                      Engine::LogLevel::Error),
            c.refusals);
        EXPECT_EQ(SceneManager::GetSceneByName("Ride"), nullptr);
    }
}

} // namespace
