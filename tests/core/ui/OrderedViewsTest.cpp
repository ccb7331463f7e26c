// Overlays stacked by order: only the highest order shows, every view hides while a full-screen
// ad is visible, and views that change the chain while it is refreshed are survived.
#include "core/ads/AdsInterop.h"
#include "core/services/ServiceContainer.h"
#include "core/ui/OrderedGameObject.h"
#include "core/ui/OrderedViewsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using QEV::OrderedViewsManager;

// Drives the ordered-view chain through AddView, RemoveView, the ad flag and engine destruction,
// then checks two records: the order numbers read back through Orders and the notifications kept
// in this shared log. Views append to the log from inside OnVisibilityChanged, so its sequence
// also shows who was told first. The log outlives a single test, so SetUp empties it, and tests
// clear it again before a step they want to measure alone. The last tests leave plain views aside
// and cover order limits, null input, the game-object variant and the editor marker.
std::vector<std::string> calls;

// Records "name+" / "name-" for each visibility it is told; may run an action when told.
class RecordingView : public Engine::Component, public QEV::IOrderedView {
public:
    std::string name;
    // Runs after the entry is logged, so whatever it does to the chain appears in the log behind
    // the call that set it off. Left empty, it is skipped.
    std::function<void(bool)> whenTold;
    bool throws { false };

    void OnVisibilityChanged(bool visible) override
    {
        // Logged before the throw below, so a view that fails still leaves its entry and a test
        // can prove that it was told.
        calls.push_back(name + (visible ? "+" : "-"));
        if (throws)
            throw std::runtime_error("broken view");
        if (whenTold)
            whenTold(visible);
    }
};

class OrderedViewsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        calls.clear();
    }
    // Each view gets a scene object of its own, so destroying that object takes away this one view
    // and leaves the others alone.
    RecordingView* View(const std::string& name)
    {
        auto* view = Engine::SceneObject::Create(name)->AddComponent<RecordingView>();
        view->name = name;
        return view;
    }
    // Reads the chain in its own sequence, which is from the top down: two views added with order
    // 0 give { 2, 1 }.
    static std::vector<int> Orders()
    {
        std::vector<int> orders;
        for (const auto& node : OrderedViewsManager::Chain())
            orders.push_back(node->order);
        return orders;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(OrderedViewsTest, OnlyTheHighestOrderShowsAndLowerViewsReturnWhenItLeaves)
{
    RecordingView* a = View("A");
    RecordingView* b = View("B");
    OrderedViewsManager::AddView(a, 0);
    // Order 0 asks for the next free place above the top rather than for a literal 0: the empty
    // chain gives 1 and the second view gets 2.
    EXPECT_EQ(Orders(), (std::vector<int> { 1 }));
    OrderedViewsManager::AddView(b, 0);
    EXPECT_EQ(Orders(), (std::vector<int> { 2, 1 }));
    OrderedViewsManager::AddView(b, 0);
    // The new top is told to show before the old one is told to hide, hence B+ ahead of A-. The
    // repeated AddView adds no fourth entry.
    EXPECT_EQ(calls, (Calls { "A+", "B+", "A-" })) << "adding the top view again changes nothing";
    calls.clear();
    OrderedViewsManager::RemoveView(b);
    // The removed view hears nothing, not even a hide; only the view that takes its place is told.
    EXPECT_EQ(calls, (Calls { "A+" }));

    calls.clear();
    RecordingView* c = View("C");
    RecordingView* d = View("D");
    OrderedViewsManager::AddView(c, 5);
    OrderedViewsManager::AddView(d, 5);
    // When D joins at 5, C already shows at 5 and is not told again, so D+ is the only new entry.
    // A- belongs to the earlier arrival of C.
    EXPECT_EQ(calls, (Calls { "C+", "A-", "D+" })) << "equal orders show together";
    EXPECT_EQ(OrderedViewsManager::topNode()->value(), d) << "the one added last stands highest";
    // One above the top order, 5 + 1, although two views share that order.
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 6);
}

TEST_F(OrderedViewsTest, AViewAddedUnderTheTopIsToldToHideAtOnceAndTheChainStaysSorted)
{
    RecordingView* top = View("Top");
    OrderedViewsManager::AddView(top, 0);
    RecordingView* e = View("E");
    RecordingView* f = View("F");
    // Negative orders are kept as given, unlike 0, so these two land below the top's 1. Neither
    // has ever been shown, yet each still gets a hide call on joining.
    OrderedViewsManager::AddView(e, -5);
    OrderedViewsManager::AddView(f, -10);
    EXPECT_EQ(Orders(), (std::vector<int> { 1, -5, -10 }));
    EXPECT_EQ(calls, (Calls { "Top+", "E-", "F-" }));
    EXPECT_TRUE(log.Contains("Ordered Views: You added new View with low order and call hide.\nYour order: -5 < top order: 1 of "));
    calls.clear();
    OrderedViewsManager::RemoveView(f);
    EXPECT_TRUE(calls.empty()) << "removing a view below the top calls nobody";
    OrderedViewsManager::RemoveView(top);
    // With F gone and Top leaving, E at -5 is the highest left. A negative order is no bar to
    // showing; only the rank within the chain counts.
    EXPECT_EQ(calls, (Calls { "E+" }));
}

TEST_F(OrderedViewsTest, AFullScreenAdHidesEveryViewAndItsCloseShowsTheTopGroupAgain)
{
    RecordingView* a = View("A");
    RecordingView* b = View("B");
    OrderedViewsManager::AddView(a, 0);
    OrderedViewsManager::AddView(b, 0);
    calls.clear();
    QEV::ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    // A was hidden already when B covered it, so the ad sends a call to B alone.
    EXPECT_EQ(calls, (Calls { "B-" }));
    // Both views are still in the chain at this point; the answer is about what shows, not about
    // what is registered.
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
    QEV::ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(calls, (Calls { "B-", "B+" }));
}

TEST_F(OrderedViewsTest, LostAndThrowingViewsAreDroppedAndTheNextViewShows)
{
    RecordingView* low = View("Low");
    RecordingView* lost = View("Lost");
    OrderedViewsManager::AddView(low, 0);
    OrderedViewsManager::AddView(lost, 0);
    // The object goes without a RemoveView call, so getting rid of its node with order 2 is left
    // to the manager.
    Engine::DestroyImmediate(lost->GetSceneObject());
    calls.clear();
    RecordingView* broken = View("Broken");
    broken->throws = true;
    OrderedViewsManager::AddView(broken, 3);
    EXPECT_TRUE(log.Contains("Ordered Views: The view with order 2 was removed from memory before `this.RemoveView()` was called."));
    EXPECT_TRUE(log.Contains("Ordered View"));
    // Broken at order 3 is told first and throws. With it and the lost view out of the chain, Low
    // is the top again and, hidden since Lost was added, has to be told to show.
    EXPECT_EQ(calls, (Calls { "Broken+", "Low+" })) << "the thrower is dropped and the refresh starts again";
    EXPECT_EQ(Orders(), (std::vector<int> { 1 }));
}

// Views that add, remove or destroy views from inside OnVisibilityChanged.
TEST_F(OrderedViewsTest, ViewsThatChangeTheChainWhileTheyAreRefreshedAreSurvived)
{
    struct Case {
        const char* name;
        // Called once Other and Low are in the chain but before Top is added, so the action it
        // installs strikes during the refresh that Top causes.
        std::function<void(OrderedViewsTest&, RecordingView* low, RecordingView* other)> arrange;
        std::vector<int> orders;
    };
    const Case cases[] = {
        { "a hidden view removes itself",
            [](OrderedViewsTest&, RecordingView* low, RecordingView*) {
                low->whenTold = [low](bool visible) { if (!visible) OrderedViewsManager::RemoveView(low); };
            },
            { 2, 1 } },
        { "a hidden view removes the view below it",
            [](OrderedViewsTest&, RecordingView* low, RecordingView* other) {
                low->whenTold = [other](bool visible) { if (!visible) OrderedViewsManager::RemoveView(other); };
            },
            { 2, 1 } },
        { "a hidden view destroys the view below it at once",
            [](OrderedViewsTest&, RecordingView* low, RecordingView* other) {
                low->whenTold = [other](bool visible) {
                    // Harsher than a removal: the view's object is gone at once, in the middle of
                    // the refresh, and its node has to leave the chain as well.
                    if (!visible) Engine::DestroyImmediate(other->GetSceneObject());
                };
            },
            { 2, 1 } },
        { "a hidden view adds itself on top again",
            [](OrderedViewsTest&, RecordingView* low, RecordingView*) {
                // Order 0 places Low above Top's 2, at 3, which gives { 3, 2, 1 }. The action
                // ignores the show call that follows, otherwise it would add itself again from
                // there.
                low->whenTold = [low](bool visible) { if (!visible) OrderedViewsManager::AddView(low, 0); };
            },
            { 3, 2, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected orders count from an empty chain. A node left by the case before would make
        // Other start above 1.
        Engine::Reset();
        calls.clear();
        RecordingView* other = View("Other");
        RecordingView* low = View("Low");
        RecordingView* top = View("Top");
        OrderedViewsManager::AddView(other, 0);
        // Low shares order 1 with Other and, added last, stands before it. Both show until Top
        // arrives at 2 and hides them, so without any action the chain would be { 2, 1, 1 }.
        OrderedViewsManager::AddView(low, 1);
        c.arrange(*this, low, other);
        OrderedViewsManager::AddView(top, 2);
        EXPECT_EQ(Orders(), c.orders);
        for (const auto& node : OrderedViewsManager::Chain()) {
            ASSERT_NE(node->value(), nullptr);
            // Holds whatever the action did: a node is marked visible exactly when it has the top
            // order, so no view is left showing underneath or hidden at the top.
            EXPECT_EQ(node->visible, node->order == OrderedViewsManager::topNode()->order);
        }
    }
}

TEST_F(OrderedViewsTest, OrderOneAboveTheLargestOrderSaturates)
{
    OrderedViewsManager::AddView(View("Max"), INT_MAX);
    // INT_MAX + 1 would overflow a signed int, which is undefined behaviour, so the next order
    // stays at the limit. The view added with 0 then shares the order of Max instead of covering
    // it.
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), INT_MAX);
    OrderedViewsManager::AddView(View("Next"), 0);
    EXPECT_EQ(Orders(), (std::vector<int> { INT_MAX, INT_MAX }));
}

TEST_F(OrderedViewsTest, NullViewsAreRefused)
{
    OrderedViewsManager::AddView(nullptr, 0);
    OrderedViewsManager::RemoveView(nullptr);
    // A null view is reported in the log and otherwise ignored. The texts are matched word for
    // word, so rewording a message means changing it here too.
    EXPECT_TRUE(log.Contains("Ordered Views: You trying add is NULL"));
    EXPECT_TRUE(log.Contains("Ordered Views: You trying remove is NULL view"));
}

TEST_F(OrderedViewsTest, AnOrderedGameObjectStaysRegisteredThroughItsOwnSwitchingButNotAnOutsideOne)
{
    auto* object = Engine::SceneObject::Create("Badge");
    // Kept inactive until the two handlers are attached, otherwise the first show would happen
    // before anyone could count it.
    object->SetActive(false);
    auto* badge = object->AddComponent<QEV::OrderedGameObject>();
    int shown = 0;
    int hidden = 0;
    badge->OnShown.Add([&] { ++shown; });
    badge->OnHide.Add([&] { ++hidden; });
    object->SetActive(true);
    EXPECT_EQ(shown, 1);
    RecordingView* cover = View("Cover");
    OrderedViewsManager::AddView(cover, 0);
    // The cover makes the manager switch the object off. That switch must not count as leaving the
    // chain, or removing the cover could never bring the object back.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(hidden, 1);
    OrderedViewsManager::RemoveView(cover);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(shown, 2);
    int order = 0;
    EXPECT_TRUE(OrderedViewsManager::TryGetOrder(badge, order));

    // The same SetActive call, but from outside the manager: now the object does leave the chain,
    // as the failed lookup shows.
    object->SetActive(false);
    EXPECT_FALSE(OrderedViewsManager::TryGetOrder(badge, order));
    OrderedViewsManager::AddView(View("Again"), 0);
    // The view added just above was not kept in a variable, so it is fetched back as the top node.
    // Adding and removing it forces two refreshes that could revive the badge.
    OrderedViewsManager::RemoveView(OrderedViewsManager::topNode()->value());
    EXPECT_FALSE(object->ActiveSelf()) << "no later refresh switches it back on";
}

} // namespace

TEST_F(OrderedViewsTest, TheEditorShowsTheManagerAsAMarkerOnTheServiceContainer)
{
    for (Engine::RuntimePlatform platform : { Engine::RuntimePlatform::Android, Engine::RuntimePlatform::Editor }) {
        Engine::Reset();
        Engine::Application::SetPlatform(platform);
        OrderedViewsManager::AddView(View("Panel"), 0);
        // The container object can be null, so it is tested before its components are asked for;
        // both a missing container and a missing marker count as unmarked.
        bool marked = QEV::ServiceContainer::gameObject() != nullptr
            && QEV::ServiceContainer::gameObject()->GetComponent<OrderedViewsManager::OrderedViewsComponent>() != nullptr;
        EXPECT_EQ(marked, platform == Engine::RuntimePlatform::Editor);
    }
}
