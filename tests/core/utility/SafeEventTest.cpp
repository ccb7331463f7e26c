/*
 * Checks an event that keeps one entry per handler and walks its live list, so that changes made
 * by a handler can take effect within the same call. A handler that throws is logged and dropped
 * while the others still run. The fixture subscribes three recorders, and tests give them actions
 * that add, remove, clear, re-enter or destroy the event during a call, then compare the recorded
 * names. InvokeAndClear, connections, tokens, copies and handlers of destroyed engine objects are
 * covered as well.
 */
#include "core/utility/SafeEvent.h"
#include "core/utility/ScopedConnection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/EngineObject.h"
#include "platform/engine/Log.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Event = QEV::SafeEvent<void(int)>;
using Handler = Event::Handler;
using Engine::LogCapture;
using Engine::LogLevel;

// A handler object that records its name and then runs an optional action.
struct Recorder {
    // Not owned. A recorder is no engine object here, so the event cannot notice its death and it
    // has to outlive the calls that reach it.
    std::vector<std::string>* calls { nullptr };
    std::string name;
    std::function<void()> action;

    void OnCall(int)
    {
        calls->push_back(name);
        if (action)
            action();
    }
    Handler Bound() { return QEV::Bind(this, &Recorder::OnCall); }
};

// Three recorders "a", "b", "c" subscribed in that order.
class SafeEventTest : public ::testing::Test {
public:
    void SetUp() override
    {
        for (const char* name : { "a", "b", "c" })
            handlers.push_back(std::make_unique<Recorder>(Recorder { &calls, name, {} }));
        for (auto& handler : handlers)
            event += handler->Bound();
    }
    Recorder& at(int i) { return *handlers[i]; }
    std::vector<std::string> InvokeAndTake()
    {
        calls.clear();
        event.Invoke(1);
        return calls;
    }

    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Recorder>> handlers;
    Event event;
};

using Calls = std::vector<std::string>;

TEST_F(SafeEventTest, CallsHandlersInSubscriptionOrder)
{
    EXPECT_EQ(event.Count(), 3);
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "b", "c" }));
}

TEST_F(SafeEventTest, SubscribingTwiceKeepsOneEntryAndOneRemovalLeavesNone)
{
    Event single;
    single += at(0).Bound();
    // operator+ returns a reference to the event it worked on, so this assigns the event to
    // itself, which must not lose the entry.
    single = single + at(0).Bound();
    EXPECT_EQ(single.Count(), 1);
    single -= at(0).Bound();
    EXPECT_EQ(single.Count(), 0);
    EXPECT_FALSE(single);
    single.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SafeEventTest, ThrowingHandlerIsLoggedRemovedAndOthersRun)
{
    at(1).action = [] { throw std::runtime_error("boom"); };
    LogCapture log;
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "b", "c" }));
    EXPECT_EQ(log.Count("SafeEvent runtime_error - boom", LogLevel::Exception), 1u);
    // b is dropped after its throw, so the next call leaves it out.
    EXPECT_EQ(event.Count(), 2);
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "c" }));
}

TEST_F(SafeEventTest, ThrowingSomethingOtherThanAnExceptionIsLoggedByItsType)
{
    at(0).action = [] { throw 42; };
    LogCapture log;
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "b", "c" }));
    // A thrown int carries no message, so the text ends after the dash.
    EXPECT_EQ(log.Count("SafeEvent int - ", LogLevel::Exception), 1u);
    EXPECT_EQ(event.Count(), 2);
}

// Changes made by a handler of "b" while the walk runs, and what this walk and the next one call.
struct ChangeDuringWalk {
    const char* change;
    std::function<void(SafeEventTest&)> setup;
    Calls thisWalk;
    Calls nextWalk;
};

// A removed handler that has not been reached is not called in this walk. A new one is still
// reached when b, which is not last, adds it, but not when the last handler itself adds it.
TEST_F(SafeEventTest, ChangesDuringAWalkAreSafeAndSkipRemovedHandlers)
{
    auto extra = std::make_unique<Recorder>(Recorder { &calls, "n", {} });
    Recorder* n = extra.get();
    const std::vector<ChangeDuringWalk> cases {
        { "b removes itself", [](SafeEventTest& t) { t.at(1).action = [&t] { t.event -= t.at(1).Bound(); }; },
            { "a", "b", "c" }, { "a", "c" } },
        { "b removes the later c", [](SafeEventTest& t) { t.at(1).action = [&t] { t.event -= t.at(2).Bound(); }; },
            { "a", "b" }, { "a", "b" } },
        { "b removes the earlier a", [](SafeEventTest& t) { t.at(1).action = [&t] { t.event -= t.at(0).Bound(); }; },
            { "a", "b", "c" }, { "b", "c" } },
        { "b removes every other", [](SafeEventTest& t) {
             // Each minus works on the event itself and returns it, so the handlers are gone
             // before the assignment, which is then to itself.
             t.at(1).action = [&t] { t.event = t.event - t.at(0).Bound() - t.at(2).Bound(); };
         },
            { "a", "b" }, { "b" } },
        { "b clears the event", [](SafeEventTest& t) { t.at(1).action = [&t] { t.event.Clear(); }; },
            { "a", "b" }, {} },
        { "b (not last) subscribes n", [n](SafeEventTest& t) { t.at(1).action = [&t, n] { t.event += n->Bound(); }; },
            { "a", "b", "c", "n" }, { "a", "b", "c", "n" } },
        { "c (last) subscribes n", [n](SafeEventTest& t) { t.at(2).action = [&t, n] { t.event += n->Bound(); }; },
            { "a", "b", "c" }, { "a", "b", "c", "n" } },
        { "b removes c and subscribes it again", [](SafeEventTest& t) {
             t.at(1).action = [&t] {
                 // c leaves and comes back before the walk reaches it, and is still called just
                 // once.
                 t.event -= t.at(2).Bound();
                 t.event += t.at(2).Bound();
             };
         },
            { "a", "b", "c" }, { "a", "b", "c" } },
        { "b is replaced by a copy of another event", [](SafeEventTest& t) {
             t.at(1).action = [&t] {
                 Event other(t.at(0).Bound());
                 // The walk goes on in the new list, so its a is called although a ran before: a,
                 // b, a.
                 t.event = other;
             };
         },
            { "a", "b", "a" }, { "a" } },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.change);
        event.Clear();
        for (auto& handler : handlers) {
            handler->action = nullptr;
            event += handler->Bound();
        }
        event -= n->Bound();
        item.setup(*this);
        EXPECT_EQ(InvokeAndTake(), item.thisWalk);
        // Without actions, the second call shows just the list that the first one left behind.
        for (auto& handler : handlers)
            handler->action = nullptr;
        EXPECT_EQ(InvokeAndTake(), item.nextWalk);
    }
}

TEST_F(SafeEventTest, ReentrantInvokeFromAHandlerIsSafe)
{
    int depth = 0;
    at(0).action = [&] {
        // The counter lets just the outer call act. The inner call sees depth 1, runs a and b, and
        // returns; the outer walk then goes on to b, with c already removed: a, a, b, b.
        if (depth++ == 0) {
            event -= at(2).Bound();
            event.Invoke(2);
        }
    };
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "a", "b", "b" }));
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(SafeEventTest, HandlerThatDestroysTheEventEndsTheCall)
{
    auto owned = std::make_unique<Event>();
    for (auto& handler : handlers)
        *owned += handler->Bound();
    // The walk has to notice that its event is gone before it touches it again. b and c are not
    // called, whereas a PlainEvent finishes its snapshot.
    at(0).action = [&] { owned.reset(); };
    owned->Invoke(1);
    EXPECT_EQ(calls, (Calls { "a" }));
}

TEST_F(SafeEventTest, InvokeAndClearCallsEachOnceAndKeepsOnlyNewSubscribers)
{
    Recorder n { &calls, "n", {} };
    // n joins during the call but is not part of it, and it is the one entry left afterwards.
    at(0).action = [&] { event += n.Bound(); };
    event.InvokeAndClear(1);
    EXPECT_EQ(calls, (Calls { "a", "b", "c" }));
    EXPECT_EQ(event.Count(), 1);
    EXPECT_EQ(event.GetInvocationList().front(), n.Bound());
    EXPECT_EQ(InvokeAndTake(), (Calls { "n" }));
}

TEST_F(SafeEventTest, InvokeAndClearGoesOnAfterAThrowAndSkipsHandlersRemovedMeanwhile)
{
    at(0).action = [] { throw std::logic_error("first"); };
    // c is due in this call but has not run yet; removing it now still keeps it from being called.
    at(1).action = [&] { event -= at(2).Bound(); };
    LogCapture log;
    event.InvokeAndClear(1);
    EXPECT_EQ(calls, (Calls { "a", "b" }));
    EXPECT_EQ(log.Count("SafeEvent logic_error - first", LogLevel::Exception), 1u);
    EXPECT_FALSE(event);
}

TEST_F(SafeEventTest, InvokeAndClearInsideInvokeDoesNotCallHandlersTwice)
{
    bool cleared = false;
    at(0).action = [&] {
        // The flag keeps the inner a from clearing again. The inner call runs a, b and c and
        // empties the event, so the outer walk finds nobody left after a.
        if (!std::exchange(cleared, true))
            event.InvokeAndClear(1);
    };
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "a", "b", "c" }));
    EXPECT_FALSE(event);
}

TEST_F(SafeEventTest, AHandlerSubscribedAgainDuringInvokeAndClearStaysForLater)
{
    // a puts itself back while it runs, and b adds c while c still waits for its turn. Both run
    // once in this call and stay for the next.
    at(0).action = [&] { event += at(0).Bound(); };
    at(1).action = [&] { event += at(2).Bound(); };
    event.InvokeAndClear(1);
    EXPECT_EQ(calls, (Calls { "a", "b", "c" }));
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "c" }));
}

TEST_F(SafeEventTest, AStableCallAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    int lambdaCalls = 0;
    event += [&lambdaCalls](int) { ++lambdaCalls; };
    // Any one-time allocation happens in this uncounted call; with the two counted ones it brings
    // lambdaCalls to 3.
    event.Invoke(1);
    calls.reserve(64); // the recorders write here
    TestSupport::AllocationCounter::Start();
    event.Invoke(1);
    event.Invoke(1);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    EXPECT_EQ(lambdaCalls, 3);
}

TEST_F(SafeEventTest, AConnectionRemovesItsHandlerAlsoDuringACallAndAfterTheEventIsGone)
{
    QEV::Connection connection = event.Connect(at(2).Bound());
    EXPECT_EQ(event.Count(), 3); // c was subscribed already: one subscription, one connection
    EXPECT_TRUE(connection.IsConnected());
    // Disconnecting in the middle of a walk works like a removal, so c, which comes later, is
    // skipped.
    at(1).action = [&] { connection.Disconnect(); };
    EXPECT_EQ(InvokeAndTake(), (Calls { "a", "b" }));
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(event.Count(), 2);

    auto owned = std::make_unique<Event>();
    QEV::ScopedConnection scoped = owned->Connect(at(0).Bound());
    EXPECT_TRUE(scoped.IsConnected());
    // The connection outlives its event here and has to answer without reaching into it.
    owned.reset();
    EXPECT_FALSE(scoped.IsConnected());
} // the scoped connection lets go of the dead event's store here

TEST(SafeEvent, NullEventAndNullHandlerStayNull)
{
    Event event;
    EXPECT_FALSE(event);
    // Comparing addresses shows that + and - return the event itself and not a copy.
    EXPECT_EQ(&(event - Handler()), &event);
    EXPECT_FALSE(event);
    EXPECT_EQ(&(event + Handler()), &event);
    EXPECT_FALSE(event);
    EXPECT_EQ(event.Count(), 0);
    // An empty event does nothing when called, where a null delegate would throw.
    event.Invoke(1);
    event.InvokeAndClear(1);
    // Braces, because Event fromNull(Handler()) would declare a function.
    Event fromNull(Handler {});
    EXPECT_FALSE(fromNull);
}

int countingCalls = 0;
int otherCalls = 0;
void CountingHandler(int) { ++countingCalls; }
void OtherHandler(int) { ++otherCalls; }

TEST(SafeEvent, FreeFunctionsAreEqualByAddress)
{
    // The same function added twice is one entry, so with OtherHandler the count is 2, not 3.
    Event event = Event(&CountingHandler) + &CountingHandler;
    event += &OtherHandler;
    EXPECT_EQ(event.Count(), 2);
    event -= &OtherHandler;
    countingCalls = otherCalls = 0;
    event.Invoke(0);
    EXPECT_EQ(countingCalls, 1);
    EXPECT_EQ(otherCalls, 0);
}

TEST(SafeEvent, LambdaIsRemovedThroughItsToken)
{
    Event event;
    int calls = 0;
    auto lambda = [&calls](int) { ++calls; };
    // += returns the stored handler. Two wraps of one lambda are unequal, so removing by the
    // lambda itself would find nothing.
    Handler first = event += lambda;
    Handler second = event += lambda;
    EXPECT_EQ(event.Count(), 2); // each subscription of a lambda is its own handler
    event -= first;
    event.Invoke(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.GetInvocationList(), std::vector<Handler> { second });
}

TEST(SafeEvent, CopiesAreIndependentEvents)
{
    std::vector<std::string> calls;
    Recorder a { &calls, "a", {} };
    Recorder b { &calls, "b", {} };
    Event original(a.Bound());
    Event copy = original;
    copy += b.Bound();
    EXPECT_EQ(original.Count(), 1);
    EXPECT_EQ(copy.Count(), 2);
    auto list = copy.CopyToList();
    EXPECT_EQ(list.front(), a.Bound());
    EXPECT_EQ(list.back(), b.Bound());
}

// An engine object, so handlers bound to it can tell when it has been destroyed.
struct EngineTarget : Engine::EngineObject {
    int calls { 0 };
    std::function<void()> action;
    void OnCall(int)
    {
        ++calls;
        if (action)
            action();
    }
};

TEST(SafeEvent, HandlerOfADestroyedEngineObjectIsSkippedAndDropped)
{
    auto target = std::make_unique<EngineTarget>();
    Event event(QEV::Bind(target.get(), &EngineTarget::OnCall));
    event.Invoke(0);
    EXPECT_EQ(target->calls, 1);
    target.reset();
    // The dead handler is left out of the count without an explicit removal.
    EXPECT_EQ(event.Count(), 0);
    EXPECT_FALSE(event);
    event.Invoke(0); // must not touch the deleted object
    EXPECT_TRUE(event.GetInvocationList().empty());
}

TEST(SafeEvent, AHandlerWhoseTargetAnEarlierHandlerDestroysIsSkippedInTheSameCall)
{
    auto first = std::make_unique<EngineTarget>();
    auto second = std::make_unique<EngineTarget>();
    Event event(QEV::Bind(first.get(), &EngineTarget::OnCall));
    event += QEV::Bind(second.get(), &EngineTarget::OnCall);
    // Destroys the second target while the walk is on its way to it, so looking for dead targets
    // once at the start of the call would not be enough.
    first->action = [&second] { second.reset(); };
    event.Invoke(0); // calling the second would touch a deleted object
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(event.Count(), 1);
}

} // namespace
