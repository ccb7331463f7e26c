#pragma once
// OrderedViewsManager: one static stack of overlays (ordered views) by order. Only the views of
// the highest order present are shown; every other registered view is told to hide and comes back
// when the views above it leave. While a full-screen ad is visible every view is hidden
// (AdsInterop's flag). Order 0 means one above the current top order (1 when empty); among equal
// orders the view added last stands highest.
//
// The manager never keeps a view alive: a view that is an engine object (a component) is held
// by its id and is a lost node once destroyed (warned about and dropped on the next walk); any
// other view must remove itself before it goes away. Views may add, remove or destroy views
// from OnVisibilityChanged: the refresh starts again from the top after such a change, and a
// view hears only real changes of its visibility. Static, for the process (Engine::Reset empties
// it). Main thread only.
#include "core/ui/IOrderedView.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

#include <climits>
#include <cstddef>
#include <memory>
#include <vector>

namespace QEV {

class OrderedViewsManager {
public:
    OrderedViewsManager() = delete;
    class ViewNode;
    class OrderedViewsComponent;

    // ---- Registration -------------------------------------------------------------------------
    // Registers the view or moves it to the order. A null view is refused with an error.
    static void AddView(IOrderedView* view, int order);
    // Unregisters the view without telling it anything. A null view is refused with an error.
    static void RemoveView(IOrderedView* view);

    // ---- State --------------------------------------------------------------------------------
    // The global switch (false while a full-screen ad is visible); a change refreshes the chain.
    static void SetVisibility(bool visible);
    static bool global_visible();
    // global_visible and at least one view registered.
    static bool IsVisibilityAny();
    // The top order + 1 (saturated at the largest int), or 1 when empty.
    static int GetNextOrder();

    // The nodes from the top (highest order) down; null when empty.
    static const ViewNode* topNode();
    static const ViewNode* lowestNode();
    static const ViewNode* last() { return topNode(); }
    static const ViewNode* first() { return lowestNode(); }
    static const std::vector<std::shared_ptr<ViewNode>>& Chain();
    // The view's order, or false when it is not registered.
    static bool TryGetOrder(const IOrderedView* view, int& order);

    // Empties the chain and forgets the ad subscription (Engine::Reset calls it).
    static void ResetStatics();

private:
    static void EnsureInitialized();
    static void OnFullscreenAdVisibilityChanged(bool adVisible);
    static void Refresh();
    // Drops the node from the chain; answers whether it was the top node.
    static bool Delete(const std::shared_ptr<ViewNode>& node);
};

// One registered view: its order, the view (held weakly) and the visibility last told to it.
class OrderedViewsManager::ViewNode {
public:
    ViewNode(IOrderedView* view, int order);

    int order { 0 };
    bool visible { false };

    // The view, or null once lost.
    IOrderedView* value() const;
    // The same view: the same object and, for an engine object, the same id (pooled memory may
    // put a new component where a destroyed one was).
    bool Equals(const IOrderedView* view) const;
    // When the view no longer exists: warns and answers true.
    bool IsLost() const;
    // Tells the view when force is set or visible differs from the last told value; false for a
    // lost view or one that threw (logged with "Ordered View").
    bool TryVisibilityChange(bool visible, bool force);

private:
    IOrderedView* _view { nullptr };
    Engine::ObjectId _id {}; // null for a view that is not an engine object
};

// An empty marker that the manager puts on the service container in the editor, so that the
// manager can be seen there.
class OrderedViewsManager::OrderedViewsComponent final : public Engine::Component { };

} // namespace QEV
