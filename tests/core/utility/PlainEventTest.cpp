/*
 * Checks an event that keeps duplicates and calls its handlers from a snapshot taken when the call
 * starts. Recorders append their names to the fixture's shared list, so the order and number of
 * calls can be compared as lists of strings. An optional action on a recorder changes the event,
 * throws or destroys something while the call runs. Further tests cover removal by equality, by
 * token and by connection, dead targets, and allocation.
 */
#include "core/utility/PlainEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/utility/ScopedConnection.h"
#include "platform/engine/EngineObject.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Event = QEV::PlainEvent<void(int)>;
using Calls = std::vector<std::string>;

// A handler object, an engine object so that its delegates follow its lifetime.
struct Recorder : Engine::EngineObject {
    Recorder(Calls* calls, std::string name)
        : calls(calls)
        , name(std::move(name))
    {
    }
    Calls* calls;
    std::string name;
    std::function<void()> action;
    void OnCall(int)
    {
        // The name is stored before the action runs, so a handler that throws still shows up as
        // called.
        calls->push_back(name);
        if (action)
            action();
    }
    // Builds a new delegate per call; delegates to the same object and method are equal, so a
    // later Bound() can remove an earlier one.
    Event::Handler Bound() { return QEV::Bind(this, &Recorder::OnCall); }
};

class PlainEventTest : public ::testing::Test {
public:
    Recorder& Make(const char* name)
    {
        // Each recorder has its own heap block, so references from earlier Make calls stay valid
        // when the vector grows.
        recorders.push_back(std::make_unique<Recorder>(&calls, name));
        return *recorders.back();
    }
    Calls InvokeAndTake()
    {
        calls.clear();
        event.Invoke(1);
        return calls;
    }

    Calls calls;
    std::vector<std::unique_ptr<Recorder>> recorders;
    // Declared last and so destroyed first, before the recorders its handlers point to.
    Event event;
};

TEST_F(PlainEventTest, DuplicatesRunTwiceAndRemovalTakesTheLastOccurrence)
{
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    event += a.Bound();
    event += b.Bound();
    event += a.Bound();
    EXPECT_EQ(event.Count(), 3);
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "b", "a" }));
    // Taking the last a turns a, b, a into a, b; taking the first would have left b, a.
    event -= a.Bound();
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "b" }));
    event -= Make("never subscribed").Bound();
    event -= a.Bound();
    EXPECT_EQ(InvokeAndTake(), (Calls { "b" }));
    EXPECT_TRUE(event.Contains(b.Bound()));
    EXPECT_FALSE(event.Contains(a.Bound()));
}

// What a handler of "b" changes while the call runs counts from the next call only.
TEST_F(PlainEventTest, ACallRunsOverTheHandlersPresentWhenItStarts)
{
    struct Case {
        const char* change;
        std::function<void(PlainEventTest&, Recorder& a, Recorder& c, Recorder& n)> act;
        Calls thisCall;
        Calls nextCall;
    };
    const Case cases[] {
        { "b removes c", [](PlainEventTest& t, Recorder&, Recorder& c, Recorder&) { t.event -= c.Bound(); },
            { "a", "b", "c" }, { "a", "b" } },
        { "b removes a", [](PlainEventTest& t, Recorder& a, Recorder&, Recorder&) { t.event -= a.Bound(); },
            { "a", "b", "c" }, { "b", "c" } },
        { "b subscribes n", [](PlainEventTest& t, Recorder&, Recorder&, Recorder& n) { t.event += n.Bound(); },
            { "a", "b", "c" }, { "a", "b", "c", "n" } },
        { "b clears the event", [](PlainEventTest& t, Recorder&, Recorder&, Recorder&) { t.event.Clear(); },
            { "a", "b", "c" }, {} },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.change);
        // The event is emptied before the recorders it points to are destroyed.
        event.Clear();
        recorders.clear();
        Recorder& a = Make("a");
        Recorder& b = Make("b");
        Recorder& c = Make("c");
        Recorder& n = Make("n");
        for (Recorder* r : { &a, &b, &c })
            event += r->Bound();
        bool acted = false;
        b.action = [&] {
            // b acts in the first call only, so the second shows the result of that one change.
            if (!std::exchange(acted, true))
                item.act(*this, a, c, n);
        };
        EXPECT_EQ(InvokeAndTake(), item.thisCall);
        EXPECT_EQ(InvokeAndTake(), item.nextCall);
    }
}

TEST_F(PlainEventTest, AThrowingHandlerStopsTheLaterOnesAndReachesTheCaller)
{
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    Recorder& c = Make("c");
    for (Recorder* r : { &a, &b, &c })
        event += r->Bound();
    b.action = [] { throw std::runtime_error("flat tyre"); };
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_EQ(calls, (Calls { "a", "b" }));
    EXPECT_EQ(event.Count(), 3); // the handler stays subscribed
    b.action = nullptr;
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "b", "c" }));
}

TEST_F(PlainEventTest, AHandlerOfADestroyedEngineObjectIsSkippedAndDropped)
{
    Recorder& a = Make("a");
    auto doomed = std::make_unique<Recorder>(&calls, "doomed");
    auto later = std::make_unique<Recorder>(&calls, "later");
    event += a.Bound();
    event += doomed->Bound();
    event += later->Bound();
    a.action = [&later] { later.reset(); }; // destroyed during the call, after the snapshot
    doomed.reset();
    // Dead handlers are not counted: of three subscriptions, doomed is gone and a and later
    // remain.
    EXPECT_EQ(event.Count(), 2);
    EXPECT_EQ(InvokeAndTake(), (Calls { "a" }));
    EXPECT_EQ(event.Count(), 1);
    // later is empty by now, so this looks for a delegate bound to a null object.
    EXPECT_FALSE(event.Contains(QEV::Bind(later.get(), &Recorder::OnCall)));
}

TEST_F(PlainEventTest, LambdasAndFreeFunctionsAreFoundAgainByTokenAndAddress)
{
    int lambdaCalls = 0;
    // A wrapped lambda is equal only to copies of its own delegate, so the returned token is
    // needed to remove it.
    Event::Handler token = event += [&lambdaCalls](int) { ++lambdaCalls; };
    event += [&lambdaCalls](int) { ++lambdaCalls; };
    // Static, because a lambda that converts to a function pointer cannot capture; the reset below
    // covers repeated runs in one process.
    static int freeCalls = 0;
    freeCalls = 0;
    void (*function)(int) = [](int) { ++freeCalls; };
    event += function;
    event(1);
    EXPECT_EQ(lambdaCalls, 2);
    EXPECT_EQ(freeCalls, 1);
    event -= token;
    event -= function;
    event(1);
    EXPECT_EQ(lambdaCalls, 3);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_TRUE(event);
}

TEST_F(PlainEventTest, AnEventDestroyedDuringItsCallFinishesItsSnapshot)
{
    auto owned = std::make_unique<Event>();
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    *owned += a.Bound();
    *owned += b.Bound();
    // The snapshot has to outlive the event it came from, since b is still to be called after this
    // reset.
    a.action = [&owned] { owned.reset(); };
    owned->Invoke(1);
    EXPECT_EQ(calls, (Calls { "a", "b" }));
}

TEST_F(PlainEventTest, AStableCallAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        event += [&sum](int value) { sum += value; };
    event += Make("a").Bound();
    // An uncounted first call lets any one-time allocation happen before counting starts. It also
    // adds 10 to sum, and the counted call makes that 20.
    event.Invoke(1);
    calls.reserve(64); // the recorders write here
    TestSupport::AllocationCounter::Start();
    event.Invoke(1);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    EXPECT_EQ(sum, 20);
}

TEST_F(PlainEventTest, AConnectionRemovesItsOwnSubscriptionOnly)
{
    Recorder& a = Make("a");
    QEV::Connection first = event.Connect(a.Bound());
    QEV::Connection second = event.Connect(a.Bound());
    // The two subscriptions hold equal handlers, so a connection has to identify its own entry and
    // not search by equality.
    first.Disconnect();
    EXPECT_FALSE(first.IsConnected());
    EXPECT_TRUE(second.IsConnected());
    EXPECT_EQ(InvokeAndTake(), (Calls { "a" }));
    // Removal by handler takes the entry that second stands for, and second must notice.
    event -= a.Bound();
    EXPECT_FALSE(second.IsConnected());
    second.Disconnect(); // gone already: nothing happens
    EXPECT_FALSE(event);
}

} // namespace
