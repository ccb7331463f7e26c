// The engine's callback lists: order, changes during a call, errors, and weak targets.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using List = Engine::CallbackList<int>;

// A scene component that can serve as a weak target. It writes through a borrowed pointer to the
// fixture's log, which MakeListener sets; OnValue uses it unchecked, so a listener made any other
// way must set calls before its first call.
struct Listener : Engine::Component {
    Calls* calls { nullptr };
    void OnValue(int) { calls->push_back("member"); }
};

class CallbackListTest : public EngineTest {
public:
    Listener* MakeListener()
    {
        auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<Listener>();
        listener->calls = &calls;
        return listener;
    }
    // The callback keeps its own copy of the name but only a pointer to the fixture, so it must
    // not be called after the test has ended.
    std::function<void(int)> Record(std::string name)
    {
        return [this, name](int) { calls.push_back(name); };
    }
    // Clears the log before the call, so the result holds the entries of exactly one Invoke. The
    // recording callbacks ignore the value passed.
    Calls InvokeAndTake()
    {
        calls.clear();
        list.Invoke(1);
        return calls;
    }

    Calls calls;
    // Declared after calls and so destroyed before it: the callbacks go before the log they write
    // to. The label must reappear in the log messages checked below.
    List list { "Test.list" };
};

TEST_F(CallbackListTest, RunsInOrderKeepsDuplicatesAndRemovesByToken)
{
    auto twice = Record("twice");
    list.Add(twice);
    // The same function added twice makes two entries. Only the second token is kept, so removing
    // it must take away one entry and leave its twin.
    List::Token second = list.Add(twice);
    list.Add(Record("last"));
    EXPECT_EQ(InvokeAndTake(), (Calls { "twice", "twice", "last" }));
    EXPECT_TRUE(list.Remove(second));
    // A token is spent once its entry is gone; a second removal finds nothing and says so.
    EXPECT_FALSE(list.Remove(second));
    EXPECT_EQ(InvokeAndTake(), (Calls { "twice", "last" }));
    // An empty function gets token 0, the same result a refused null target gives.
    EXPECT_EQ(list.Add(std::function<void(int)> {}), 0u);
}

TEST_F(CallbackListTest, ChangesDuringACallCountFromTheNextCall)
{
    // Declared before the first callback because that lambda captures it by reference; the real
    // token is filled in only after "later" has been added behind it.
    List::Token later = 0;
    list.Add([&](int) {
        calls.push_back("first");
        list.Remove(later);
        list.Add(Record("added"));
    });
    later = list.Add(Record("later"));
    // The removal acts at once, so "later" does not run although the call had already begun. The
    // addition waits, so "added" is missing here.
    EXPECT_EQ(InvokeAndTake(), (Calls { "first" }));
    // This call runs the "added" of the first call and appends another, which would first run in a
    // third call.
    EXPECT_EQ(InvokeAndTake(), (Calls { "first", "added" }));
}

TEST_F(CallbackListTest, AThrowingCallbackIsLoggedWithTheLabelAndTheOthersRun)
{
    list.Add([](int) { throw std::runtime_error("boom"); });
    list.Add(Record("after"));
    // The exception does not leave Invoke, and the callback behind the throwing one still gets its
    // turn.
    EXPECT_EQ(InvokeAndTake(), (Calls { "after" }));
    EXPECT_EQ(log.Count("Test.list: runtime_error: boom", Engine::LogLevel::Exception), 1u);
    EXPECT_EQ(list.Count(), 2u); // the engine's lists keep a callback that threw
}

// Each way of giving a target: the callback runs while the target lives, and is skipped and
// dropped once it is destroyed; the lambda without a target goes on.
TEST_F(CallbackListTest, ACallbackOfADestroyedTargetIsSkippedAndDropped)
{
    // One way of registering a target. The fixture is passed to add as an argument, so the lambdas
    // in the table capture nothing; call is the entry the callback leaves in the log.
    struct Case {
        const char* what;
        std::function<void(CallbackListTest&, Listener*)> add;
        const char* call;
    };
    const Case cases[] {
        { "component pointer", [](CallbackListTest& t, Listener* l) { t.list.Add(l, t.Record("pointer")); }, "pointer" },
        { "object id", [](CallbackListTest& t, Listener* l) { t.list.Add(l->GetObjectId(), t.Record("id")); }, "id" },
        { "its scene object", [](CallbackListTest& t, Listener* l) { t.list.Add(l->GetSceneObject(), t.Record("object")); },
            "object" },
        { "member function", [](CallbackListTest& t, Listener* l) { t.list.Add(l, &Listener::OnValue); }, "member" },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // Drops the untargeted callback left by the previous case; with it still there the counts
        // and the expected calls would be one too high.
        list.Clear();
        list.Add(Record("untargeted"));
        Listener* listener = MakeListener();
        item.add(*this, listener);
        EXPECT_EQ(InvokeAndTake(), (Calls { "untargeted", item.call }));
        EXPECT_EQ(list.Count(), 2u);
        // Destroying the scene object takes its component along, so this one step ends the target
        // in all four cases. The request is deferred, and the Tick carries it out.
        Engine::Destroy(listener->GetSceneObject());
        Tick();
        // Read before the next Invoke: the dead target's callback must already be missing from the
        // count without a call to clear it out.
        EXPECT_EQ(list.Count(), 1u);
        EXPECT_EQ(InvokeAndTake(), (Calls { "untargeted" }));
    }
}

TEST_F(CallbackListTest, ATargetDestroyedByAnEarlierCallbackIsSkippedInTheSameCall)
{
    Listener* listener = MakeListener();
    // Destroy would leave the listener alive until the end of the frame, so the immediate form is
    // needed to end it within the call. The pointer is dead afterwards, so this list may be
    // invoked only once.
    list.Add([&](int) { Engine::DestroyImmediate(listener->GetSceneObject()); });
    list.Add(listener, &Listener::OnValue);
    list.Add(listener, Record("lambda"));
    // The destroying callback records nothing, so an empty log means that both the member function
    // and the lambda were skipped.
    EXPECT_TRUE(InvokeAndTake().empty());
}

TEST_F(CallbackListTest, ANullTargetIsRefusedAndRemoveTargetDropsAllOfOne)
{
    // The cast gives the null pointer a component type, which a bare nullptr lacks.
    EXPECT_EQ(list.Add(static_cast<Listener*>(nullptr), Record("x")), 0u);
    EXPECT_EQ(list.Add(Engine::ObjectId {}, Record("x")), 0u);
    EXPECT_EQ(log.Count("Test.list: a callback with a null target was refused.", Engine::LogLevel::Error), 2u);
    Listener* listener = MakeListener();
    list.Add(listener, Record("a"));
    list.Add(listener, &Listener::OnValue);
    list.Add(Record("other"));
    // One id covers both forms of callback added for the listener, and the result is the number of
    // entries removed.
    EXPECT_EQ(list.RemoveTarget(listener->GetObjectId()), 2u);
    EXPECT_EQ(InvokeAndTake(), (Calls { "other" }));
}

TEST_F(CallbackListTest, ACallAllocatesNothing)
{
    // Without the counting operator new a count of zero would prove nothing, so the test is
    // skipped instead of passing.
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    int sum = 0;
    Listener* listener = MakeListener();
    for (int i = 0; i < 10; ++i) {
        list.Add([&sum](int value) { sum += value; });
        list.Add(listener, [&sum](int value) { sum += value; });
    }
    // This call lies outside the measured window, as do the additions, so anything allocated once
    // on a first call is not counted.
    list.Invoke(1);
    TestSupport::AllocationCounter::Start();
    list.Invoke(1);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    // Ten rounds add two callbacks each, so a call with value 1 adds 20, and two calls make 40.
    // This shows that the measured call really ran the callbacks.
    EXPECT_EQ(sum, 40);
}

} // namespace
