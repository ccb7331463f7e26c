// The next-frame queue: order, one-time calls, calls queued while the queue runs, errors, the
// coalesced preference save and calls from worker threads.
#include "core/services/MainThreadDispatcher.h"
#include "core/services/NextFrameCall.h"
#include "core/services/ServiceContainer.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Action = QEV::NextFrameCall::Action;

// Each run is recorded as "label@frame".
std::vector<std::string>* g_runs = nullptr;

// Needs g_runs to be set, which the fixture does for the length of a test. The label gives the
// order and the frame number the time, so "A@2" is A run in frame 2.
void Record(const std::string& label) { g_runs->push_back(label + "@" + std::to_string(Engine::Time::frameCount())); }

// A plain function, so that two Actions built from it separately compare equal. Two separately
// built lambdas do not.
void FreeA() { Record("A"); }

// Gives Bind an engine object as its target, so that the tests can compare targets and destroy one
// before its call runs.
class Target : public Engine::Component {
public:
    void Hit() { Record("Hit"); }
};

class NextFrameCallTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Set before a frame can run, because Record writes through this pointer without checking
        // it.
        g_runs = &runs;
        QEV::NextFrameCall::EnsureAgent();
    }
    void TearDown() override
    {
        // The engine goes first, so g_runs still points to a live list while it shuts down. The
        // pointer is cleared afterwards because runs dies with the fixture.
        EngineTest::TearDown();
        g_runs = nullptr;
    }

    std::vector<std::string> runs;
};

TEST_F(NextFrameCallTest, QueueSemantics)
{
    struct Case {
        const char* what;
        // Called before each of three frames, with the frame about to run (1, 2, 3).
        std::function<void(int frame)> beforeFrame;
        std::vector<std::string> expected;
    };
    // a wraps a function and b a lambda. Copies of b count as the same action, while a newly
    // written lambda does not, even with the same body.
    Action a(&FreeA);
    Action b([] { Record("B"); });
    const Case cases[] {
        { "Add twice runs twice, in order",
            [&](int frame) {
                if (frame == 1) {
                    QEV::NextFrameCall::Add(a);
                    QEV::NextFrameCall::Add(b);
                    QEV::NextFrameCall::Add(a);
                }
            },
            { "A@1", "B@1", "A@1" } },
        { "AddOneTimeCall three times runs once; after the run it queues again",
            [&](int frame) {
                if (frame == 1) {
                    QEV::NextFrameCall::AddOneTimeCall(a);
                    // Built anew from the same function and still seen as a duplicate: the
                    // comparison goes by what is bound and not by the Action object.
                    QEV::NextFrameCall::AddOneTimeCall(Action(&FreeA));
                    QEV::NextFrameCall::AddOneTimeCall(a);
                }
                // The run in frame 1 took a out of the queue, so it is no longer a duplicate and
                // is accepted again.
                if (frame == 2)
                    QEV::NextFrameCall::AddOneTimeCall(a);
            },
            { "A@1", "A@2" } },
        { "AddOneTimeCall tells lambdas apart by their delegate",
            [&](int frame) {
                if (frame == 1) {
                    QEV::NextFrameCall::AddOneTimeCall(b);
                    QEV::NextFrameCall::AddOneTimeCall(b);
                    // A different lambda is a different delegate, so it is queued beside b
                    // although b is already waiting.
                    QEV::NextFrameCall::AddOneTimeCall(Action([] { Record("B2"); }));
                }
            },
            { "B@1", "B2@1" } },
        { "an action queued by a running action runs on the next frame",
            [&](int frame) {
                if (frame == 1) {
                    QEV::NextFrameCall::Add(Action([] {
                        Record("outer");
                        // Queued while the queue is running, so it has to wait for frame 2. If it
                        // joined the current run, an action that keeps queueing itself would never
                        // let the frame end.
                        QEV::NextFrameCall::Add(Action([] { Record("inner"); }));
                    }));
                    QEV::NextFrameCall::Add(b);
                }
            },
            { "outer@1", "B@1", "inner@2" } },
        { "a throwing action does not stop the others",
            [&](int frame) {
                if (frame == 1) {
                    // Queued ahead of a on purpose: a can run only if the queue carries on past
                    // the exception.
                    QEV::NextFrameCall::Add(Action([] { throw std::runtime_error("broken action"); }));
                    QEV::NextFrameCall::Add(a);
                }
            },
            { "A@1" } },
        { "Enqueue is Add",
            [&](int frame) {
                if (frame == 2)
                    QEV::MainThreadDispatcher::Enqueue(b);
            },
            { "B@2" } },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // A fresh engine starts the frame count again, which the "@1" labels of every case depend
        // on. The recorded runs belong to the fixture and survive this, so they are cleared
        // separately.
        EngineTest::TearDown();
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
        runs.clear();
        // Three frames, though no case expects anything in the third: an action that ran once too
        // often would show up there.
        for (int frame = 1; frame <= 3; ++frame) {
            item.beforeFrame(frame);
            Tick();
        }
        EXPECT_EQ(runs, item.expected);
    }
}

TEST_F(NextFrameCallTest, ThrowingActionIsLoggedWithTheQueuePrefix)
{
    QEV::NextFrameCall::Add(Action([] { throw std::runtime_error("broken action"); }));
    Tick();
    // The entry is made of the queue's name, the exception's type without its namespace, and its
    // message.
    EXPECT_EQ(log.Count("NextFrameCall runtime_error - broken action", Engine::LogLevel::Exception), 1u);
}

TEST_F(NextFrameCallTest, NullActionIsRefusedWithAnError)
{
    QEV::NextFrameCall::Add(Action());
    // Both ways of adding refuse an empty action with an error and do not throw, hence the count
    // of 2. The Tick below shows that nothing was queued.
    QEV::NextFrameCall::AddOneTimeCall(nullptr);
    EXPECT_EQ(log.Count("NextFrameCall Please remove call to empty Action", Engine::LogLevel::Error), 2u);
    EXPECT_FALSE(QEV::NextFrameCall::Contains(Action()));
    Tick();
    EXPECT_TRUE(runs.empty());
}

TEST_F(NextFrameCallTest, ContainsComparesBoundFunctionAndTarget)
{
    auto* object = Engine::SceneObject::Create("Targets");
    Target* one = object->AddComponent<Target>();
    // A second component of the same class on the same object, so the two bindings differ in their
    // target alone.
    Target* two = object->AddComponent<Target>();
    QEV::NextFrameCall::Add(QEV::Bind(one, &Target::Hit));
    // Bind makes a new delegate here, so a match shows that function and target are compared.
    EXPECT_TRUE(QEV::NextFrameCall::Contains(QEV::Bind(one, &Target::Hit)));
    EXPECT_FALSE(QEV::NextFrameCall::Contains(QEV::Bind(two, &Target::Hit)));
    EXPECT_FALSE(QEV::NextFrameCall::Contains(Action(&FreeA)));
    Tick();
    // An action leaves the queue when it runs, so Contains speaks only of calls still to come.
    EXPECT_FALSE(QEV::NextFrameCall::Contains(QEV::Bind(one, &Target::Hit)));
    EXPECT_EQ(runs, std::vector<std::string> { "Hit@1" });
}

TEST_F(NextFrameCallTest, ActionOfADestroyedTargetIsSkipped)
{
    auto* object = Engine::SceneObject::Create("Target");
    Target* target = object->AddComponent<Target>();
    QEV::NextFrameCall::Add(QEV::Bind(target, &Target::Hit));
    QEV::NextFrameCall::Add(Action(&FreeA));
    // Takes effect at once, so the target is already gone when the queue runs. Its call is skipped
    // and the one behind it still runs.
    Engine::DestroyImmediate(object);
    Tick();
    EXPECT_EQ(runs, std::vector<std::string> { "A@1" });
}

TEST_F(NextFrameCallTest, ManyPreferenceWritesInAFrameGiveOneSaveOnTheNextFrame)
{
    Tick();
    // Counts are compared with this starting value, not with 0, so saves made earlier do not
    // matter.
    int before = Engine::Preferences::SaveCount();
    for (int i = 0; i < 5; ++i) {
        Engine::Preferences::SetInt("Key" + std::to_string(i), i);
        QEV::NextFrameCall::SavePrefs();
    }
    // SavePrefs only asks for a save. Nothing is written in the frame of the request, however many
    // requests come.
    EXPECT_EQ(Engine::Preferences::SaveCount(), before);
    Tick();
    EXPECT_EQ(Engine::Preferences::SaveCount(), before + 1);
    // A second frame shows that the five requests left no further save behind.
    Tick();
    EXPECT_EQ(Engine::Preferences::SaveCount(), before + 1);

    Engine::Preferences::SetInt("Key0", 10);
    // The earlier request was used up by its save, so a new one is accepted and brings the count
    // to before + 2.
    QEV::NextFrameCall::SavePrefs();
    Tick();
    EXPECT_EQ(Engine::Preferences::SaveCount(), before + 2);
}

// Suites with worker threads carry "Threaded" in their name (the ThreadSanitizer pass runs them).
class NextFrameCallThreadedTest : public NextFrameCallTest { };

// Workers add while the main thread runs frames. Every action runs once, on the main thread, in a
// later frame than the one the worker saw when it added it, and each worker's order is kept.
TEST_F(NextFrameCallThreadedTest, AddFromSeveralThreadsWhileFramesRun)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 400;
    struct Run {
        int thread;
        int index;
        uint64_t addFrame;
        uint64_t runFrame;
        bool onMainThread;
    };
    // Has no lock of its own: the actions run on the main thread, which reads the list only after
    // the workers have been joined.
    std::vector<Run> done; // written by the actions, on the main thread only
    std::mutex frameLock;  // held by the main thread while a frame runs
    std::atomic<int> finished { 0 };
    const std::thread::id mainId = std::this_thread::get_id();

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                uint64_t frame;
                {
                    // Reads the frame number between frames, never while a Tick is changing it.
                    // The lock is released before Add, so adding still competes with a running
                    // queue.
                    std::lock_guard lock(frameLock);
                    frame = Engine::Time::frameCount();
                }
                // The numbers are captured by value because the loop has moved on by the time the
                // action runs. A call added after frame N was read can run in frame N + 1 at the
                // earliest.
                QEV::NextFrameCall::Add(Action([&done, t, i, frame, mainId] {
                    done.push_back({ t, i, frame, Engine::Time::frameCount(), std::this_thread::get_id() == mainId });
                }));
                // Gives way now and then, so that the calls spread over many frames and the
                // workers mix.
                if (i % 50 == 0)
                    std::this_thread::yield();
            }
            // Raised after the worker's last Add, so once the count reaches 4 every call is in the
            // queue.
            finished.fetch_add(1);
        });
    }
    // The limit on frames keeps this loop from running for ever if the workers make no progress.
    for (int frames = 0; finished.load() < kThreads && frames < 200000; ++frames) {
        // Taken anew for each frame and released at the end of the pass. Held around the whole
        // loop it would block the workers for good.
        std::lock_guard lock(frameLock);
        Tick();
    }
    for (std::thread& worker : workers)
        worker.join();
    // Runs what was added after the last frame of the loop, which may have ended before the last
    // worker did.
    Tick();
    Tick();

    ASSERT_EQ(done.size(), size_t(kThreads * kPerThread));
    std::vector<int> next(kThreads, 0);
    for (const Run& run : done) {
        // Each worker's indexes must come as 0, 1, 2 and so on, which catches a lost, repeated or
        // swapped call. The order between workers is left open.
        EXPECT_EQ(run.index, next[run.thread]) << "thread " << run.thread;
        next[run.thread] = run.index + 1;
        EXPECT_GT(run.runFrame, run.addFrame);
        EXPECT_TRUE(run.onMainThread);
    }
    EXPECT_EQ(log.Count("NextFrameCall"), 0u);
}

// Built on the engine fixture and not on NextFrameCallTest, whose SetUp would already make the
// agent.
class NextFrameCallWithoutAgentTest : public EngineTest { };
class NextFrameCallThreadedWithoutAgentTest : public NextFrameCallWithoutAgentTest { };

// A worker never makes the agent (an engine object); its call waits until the main thread does.
TEST_F(NextFrameCallThreadedWithoutAgentTest, CallFromAWorkerBeforeTheAgentExistsWaitsForIt)
{
    // The test means nothing if an agent is left from before, so this is a hard precondition.
    ASSERT_EQ(QEV::NextFrameCall::Instance(), nullptr);
    bool ran = false;
    std::thread worker([&ran] { QEV::NextFrameCall::Add(Action([&ran] { ran = true; })); });
    // ran can be a plain bool because the thread is joined before the main thread reads it, and
    // the action itself runs on the main thread.
    worker.join();
    EXPECT_EQ(QEV::NextFrameCall::Instance(), nullptr);
    EXPECT_FALSE(QEV::ServiceContainer::container);
    // A frame without an agent runs nothing and loses nothing: the call stays queued.
    Tick();
    EXPECT_FALSE(ran);

    QEV::NextFrameCall::EnsureAgent();
    ASSERT_NE(QEV::NextFrameCall::Instance(), nullptr);
    // The agent did not exist when the call was added, so the queue cannot belong to it. The new
    // agent picks up what was waiting.
    Tick();
    EXPECT_TRUE(ran);
}

TEST_F(NextFrameCallWithoutAgentTest, AddOnTheMainThreadMakesTheAgent)
{
    // Comes before the first add, because adding may make the agent only on the main thread.
    QEV::NextFrameCall::InitMainThread();
    bool ran = false;
    QEV::NextFrameCall::AddOneTimeCall(Action([&ran] { ran = true; }));
    ASSERT_NE(QEV::NextFrameCall::Instance(), nullptr);
    // The agent sits on the service container's object, so making it also brings the container
    // into being.
    EXPECT_EQ(QEV::NextFrameCall::Instance()->GetSceneObject()->name(), "ServiceContainer");
    Tick();
    EXPECT_TRUE(ran);
}

} // namespace
