/*
 * Keeps a chain of view nodes sorted by order, top first, and tells the views when to show or
 * hide. AddView and RemoveView edit the chain and call Refresh when its top changes. Insertions
 * and deletions bump a version counter, which Refresh compares around each callback to notice that
 * a view has called back into the manager.
 */
#include "core/ui/OrderedViewsManager.h"

#include "core/CoreReset.h"
#include "core/ads/AdsInterop.h"
#include "core/services/ServiceContainer.h"
#include "core/utility/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace QEV {

namespace {

// A refresh starts again when a view changed the chain; views that keep changing it for ever
// are stopped after this many rounds.
constexpr int kMaxRefreshRounds = 64;

struct ManagerState {
    std::vector<std::shared_ptr<OrderedViewsManager::ViewNode>> chain; // top first
    bool globalVisible { true };
    bool initialized { false };
    uint64_t version { 0 }; // bumped by every change of the chain
};

ManagerState& S()
{
    static ManagerState state;
    return state;
}

// Signed overflow is undefined, hence the check. At INT_MAX a new view shares the top's order and
// still goes in front of it.
int OneAbove(int order) { return order == INT_MAX ? INT_MAX : order + 1; }

} // namespace

// ---- ViewNode ---------------------------------------------------------------------------------

OrderedViewsManager::ViewNode::ViewNode(IOrderedView* view, int order)
    : order(order)
    , _view(view)
{
    // The cast crosses from the interface to the engine base. For any other view the id stays
    // null, and value() then returns the pointer without a liveness check.
    if (auto* object = dynamic_cast<Engine::EngineObject*>(view))
        _id = object->GetObjectId();
}

IOrderedView* OrderedViewsManager::ViewNode::value() const
{
    if (!_id.IsNull() && !Engine::ObjectRegistry::IsAlive(_id))
        return nullptr;
    return _view;
}

bool OrderedViewsManager::ViewNode::Equals(const IOrderedView* view) const
{
    // Compares addresses first and then reads the id through the caller's pointer, not the stored
    // one, which may point to a destroyed object.
    if (_view != view || !view)
        return false;
    if (_id.IsNull())
        return true;
    const auto* object = dynamic_cast<const Engine::EngineObject*>(view);
    return object && object->GetObjectId() == _id;
}

bool OrderedViewsManager::ViewNode::IsLost() const
{
    if (value())
        return false;
    Engine::Log::Warning("Ordered Views: The view with order " + std::to_string(order)
        + " was removed from memory before `this.RemoveView()` was called.\n"
          "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.");
    return true;
}

bool OrderedViewsManager::ViewNode::TryVisibilityChange(bool newVisible, bool force)
{
    IOrderedView* view = value();
    if (!view)
        return false;
    // A node starts with visible false, so a new view that must hide would hear nothing without
    // force; AddView passes it for that reason.
    if (!force && newVisible == visible)
        return true;
    // Stored before the call, so that a refresh started from inside the callback sees the new
    // value and does not tell the view again.
    visible = newVisible;
    try {
        view->OnVisibilityChanged(newVisible);
    } catch (...) {
        Utils::LogCurrentException("Ordered View");
        return false;
    }
    return true;
}

// ---- Manager ----------------------------------------------------------------------------------

void OrderedViewsManager::EnsureInitialized()
{
    ManagerState& s = S();
    if (s.initialized)
        return;
    // Set before the calls below, so a call that comes back here from them returns at once.
    s.initialized = true;
    s.globalVisible = true;
    RegisterCoreResetHandler();
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged()
        += Delegate<void(bool)>(&OrderedViewsManager::OnFullscreenAdVisibilityChanged);
    if (Engine::Application::IsEditor())
        ServiceContainer::AddComponent<OrderedViewsComponent>();
}

void OrderedViewsManager::OnFullscreenAdVisibilityChanged(bool adVisible)
{
    SetVisibility(!adVisible);
}

bool OrderedViewsManager::Delete(const std::shared_ptr<ViewNode>& node)
{
    auto& chain = S().chain;
    auto it = std::find(chain.begin(), chain.end(), node);
    if (it == chain.end())
        return false;
    // Must be read before the erase, which invalidates the iterator.
    bool wasTop = it == chain.begin();
    chain.erase(it);
    ++S().version;
    return wasTop;
}

void OrderedViewsManager::AddView(IOrderedView* view, int order)
{
    if (!view) {
        Engine::Log::Error("Ordered Views: You trying add is NULL");
        return;
    }
    EnsureInitialized();
    ManagerState& s = S();
    if (s.chain.empty()) {
        s.chain.push_back(std::make_shared<ViewNode>(view, order == 0 ? 1 : order));
        ++s.version;
        Refresh();
        return;
    }
    // With a top order of 5, order 0 gives target 6.
    int target = order == 0 ? OneAbove(s.chain.front()->order) : order;
    bool lostTopDeleted = false;
    std::shared_ptr<ViewNode> insertionPoint;
    // By index over the live chain: this walk calls no view, it only drops lost nodes.
    for (size_t i = 0; i < s.chain.size();) {
        std::shared_ptr<ViewNode> node = s.chain[i];
        // Deleting moves the next node to index i, so the index stays.
        if (node->IsLost()) {
            lostTopDeleted |= Delete(node);
            continue;
        }
        if (node->Equals(view)) {
            // For order 0, a view already at the top order stays put: with the top at 5 the target
            // is 6, and a view at 5 matches through OneAbove instead of climbing on every call.
            bool inPlace = node->order == target || (order == 0 && OneAbove(node->order) == target);
            if (inPlace) {
                if (lostTopDeleted)
                    Refresh();
                return;
            }
            bool topChanged = Delete(node) || lostTopDeleted;
            if (topChanged)
                Refresh();
            // Starts over without the old node, so the target for order 0 is worked out anew: with
            // orders 5 and 3, raising the view at 3 gives 6.
            AddView(view, order);
            return;
        }
        // Less than or equal puts the new view above its equals: adding 3 to 5, 3, 3 inserts it
        // right after the 5.
        if (!insertionPoint && node->order <= target)
            insertionPoint = node;
        ++i;
    }
    // The walk may have dropped only lost nodes and emptied the chain; order 0 then restarts at 1
    // instead of counting from a lost top.
    if (s.chain.empty()) {
        s.chain.push_back(std::make_shared<ViewNode>(view, order == 0 ? 1 : order));
        ++s.version;
        Refresh();
        return;
    }
    auto added = std::make_shared<ViewNode>(view, target);
    // When every order is higher than the target, the view goes to the end.
    auto at = insertionPoint ? std::find(s.chain.begin(), s.chain.end(), insertionPoint) : s.chain.end();
    bool isTop = at == s.chain.begin();
    s.chain.insert(at, added);
    ++s.version;
    if (isTop) {
        Refresh();
        return;
    }
    // The new view is not the top, but a lost top has gone, so the views now highest must be
    // shown: with 9 lost and 5 left, adding 3 shows the 5.
    if (lostTopDeleted)
        Refresh();
    const std::shared_ptr<ViewNode>& top = s.chain.front();
    try {
        IOrderedView* topView = top->value();
        std::string topName = topView ? Engine::FullTypeName(typeid(*topView)) : std::string("(lost)");
        Engine::Log::Info("Ordered Views: You added new View with low order and call hide.\nYour order: "
            + std::to_string(target) + " < top order: " + std::to_string(top->order) + " of " + topName);
    } catch (...) {
        Utils::LogCurrentException("");
    }
    if (!added->TryVisibilityChange(false, true))
        Delete(added);
}

void OrderedViewsManager::RemoveView(IOrderedView* view)
{
    if (!view) {
        Engine::Log::Error("Ordered Views: You trying remove is NULL view");
        return;
    }
    EnsureInitialized();
    ManagerState& s = S();
    bool topDeleted = false;
    for (size_t i = 0; i < s.chain.size();) {
        std::shared_ptr<ViewNode> node = s.chain[i];
        // The view's own node first: a view that removes itself while it is being destroyed is
        // no longer alive, but it is not lost.
        if (node->Equals(view)) {
            // The walk stops here; lost nodes further down wait for a later walk.
            topDeleted |= Delete(node);
            break;
        }
        if (node->IsLost()) {
            topDeleted |= Delete(node);
            continue;
        }
        ++i;
    }
    // Visibility depends on the order at the front, so a node removed from below it changes
    // nothing for the others.
    if (topDeleted)
        Refresh();
}

// Each round takes the front's order and tells every node whether it matches: with 5, 5, 3 both
// fives show and the 3 hides, and with globalVisible false all three hide. A round that runs
// through undisturbed ends the refresh.
void OrderedViewsManager::Refresh()
{
    ManagerState& s = S();
    for (int round = 0; round < kMaxRefreshRounds; ++round) {
        bool again = false;
        while (!s.chain.empty() && s.chain.front()->IsLost())
            Delete(s.chain.front());
        if (s.chain.empty())
            return;
        const int topOrder = s.chain.front()->order;
        for (size_t i = 0; i < s.chain.size();) {
            // A copy: the node stays valid whatever the view does to the chain.
            std::shared_ptr<ViewNode> node = s.chain[i];
            if (node->IsLost()) {
                // Losing the front may lower the top order, which makes topOrder stale, so the
                // round restarts; a node lost further down is just skipped.
                if (Delete(node)) {
                    again = true;
                    break;
                }
                continue;
            }
            bool visible = s.globalVisible && node->order == topOrder;
            // A version shows changes that the chain's size would not, such as one view removed
            // and another added in the same callback.
            uint64_t before = s.version;
            bool told = node->TryVisibilityChange(visible, false);
            if (!told)
                Delete(node);
            if (s.version != before) {
                // The view (or its failure) changed the chain: walk it again from the top.
                again = true;
                break;
            }
            ++i;
        }
        if (!again)
            return;
    }
    Engine::Log::Error("Ordered Views: the views kept changing the chain while it was refreshed; the refresh stopped");
}

void OrderedViewsManager::SetVisibility(bool visible)
{
    EnsureInitialized();
    ManagerState& s = S();
    if (s.globalVisible == visible)
        return;
    s.globalVisible = visible;
    Refresh();
}

bool OrderedViewsManager::global_visible()
{
    EnsureInitialized();
    return S().globalVisible;
}

bool OrderedViewsManager::IsVisibilityAny()
{
    EnsureInitialized();
    return S().globalVisible && !S().chain.empty();
}

int OrderedViewsManager::GetNextOrder()
{
    // Drops no lost nodes, so a destroyed view still at the front counts until the next walk.
    const auto& chain = S().chain;
    return chain.empty() ? 1 : OneAbove(chain.front()->order);
}

const OrderedViewsManager::ViewNode* OrderedViewsManager::topNode()
{
    return S().chain.empty() ? nullptr : S().chain.front().get();
}

const OrderedViewsManager::ViewNode* OrderedViewsManager::lowestNode()
{
    return S().chain.empty() ? nullptr : S().chain.back().get();
}

const std::vector<std::shared_ptr<OrderedViewsManager::ViewNode>>& OrderedViewsManager::Chain()
{
    return S().chain;
}

bool OrderedViewsManager::TryGetOrder(const IOrderedView* view, int& order)
{
    for (const auto& node : S().chain) {
        if (node->Equals(view)) {
            order = node->order;
            return true;
        }
    }
    return false;
}

// Clearing initialized makes the next call that needs it subscribe again. The version is bumped,
// not zeroed, so a refresh in progress notices the emptied chain and ends.
void OrderedViewsManager::ResetStatics()
{
    ManagerState& s = S();
    s.chain.clear();
    s.globalVisible = true;
    s.initialized = false;
    ++s.version;
}

} // namespace QEV
