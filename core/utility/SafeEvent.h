#pragma once
// The framework's event: an ordered list of handlers (Delegate) without duplicates, called in
// subscription order. A handler that throws is logged through Utils::LogException with the
// prefix "SafeEvent" and removed; the others still run. InvokeAndClear is the one-shot form.
//
// An event with no handlers is the "null" event: operators accept it and bool() reads false.
// `a + h` and `a - h` change `a` itself and return it, so the usual accessor line
// `ev = ev + h;` is a plain subscription. `ev += lambda` hands back the Delegate made from the
// lambda: it is the token that `ev -= token` takes.
//
// Changes during a call are safe: removal only marks a handler (it is skipped, and the list is
// swept once the outermost call ends); a handler appended during Invoke is reached in that same
// call unless it was appended by the last handler. A handler removed while InvokeAndClear runs
// is not called by that run either. A handler may even destroy the event; the call then ends.
// Copies are independent events with the same handlers. Main thread only.
#include <cstddef>
#include <list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/utility/Delegate.h"
#include "core/utility/Utils.h"

namespace QEV {

template <class Signature>
class SafeEvent {
    static_assert(std::is_function_v<Signature> && !std::is_function_v<Signature>,
        "Supported Delegate types only.");
};

template <class R, class... Args>
class SafeEvent<R(Args...)> {
public:
    using Handler = Delegate<R(Args...)>;

    // Construction and conversion

    SafeEvent() = default;
    // A new event holding the handler (none when it is null).
    SafeEvent(const Handler& handler) { Append(handler); }

    SafeEvent(const SafeEvent& other) { CopyFrom(other); }
    SafeEvent(SafeEvent&& other) noexcept
        : _state(std::move(other._state))
    {
    }
    SafeEvent& operator=(const SafeEvent& other)
    {
        if (this != &other && _state != other._state) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    SafeEvent& operator=(SafeEvent&& other) noexcept
    {
        if (this != &other && _state != other._state) {
            Clear();
            _state = std::move(other._state);
        }
        return *this;
    }
    // A call in progress stops at the next handler: the destroyed event calls no more.
    ~SafeEvent() { Clear(); }

    // True when at least one live handler is subscribed.
    explicit operator bool() const { return Count() > 0; }

    // Subscription

    friend SafeEvent& operator+(SafeEvent& event, const Handler& handler)
    {
        event.Append(handler);
        return event;
    }
    friend SafeEvent operator+(SafeEvent&& event, const Handler& handler)
    {
        event.Append(handler);
        return std::move(event);
    }
    friend SafeEvent& operator-(SafeEvent& event, const Handler& handler)
    {
        event.RemoveFirst(handler);
        return event;
    }
    friend SafeEvent operator-(SafeEvent&& event, const Handler& handler)
    {
        event.RemoveFirst(handler);
        return std::move(event);
    }
    SafeEvent& operator+=(const Handler& handler)
    {
        Append(handler);
        return *this;
    }
    SafeEvent& operator-=(const Handler& handler)
    {
        RemoveFirst(handler);
        return *this;
    }
    // Subscribes a lambda (or other callable object) and answers its token.
    template <class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> && !std::is_same_v<std::remove_cvref_t<F>, Handler>
            && !std::is_same_v<std::remove_cvref_t<F>, SafeEvent>
            && std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>)
    Handler operator+=(F&& callable)
    {
        Handler token(std::forward<F>(callable));
        Append(token);
        return token;
    }

    // Declared for completeness; subscription goes through + and -.
    void Add(const Handler&) { }
    void Remove(const Handler&) { }

    // Calls

    // Calls every handler in order. Handler errors never leave this call.
    void Invoke(Args... args)
    {
        if (!_state)
            return;
        std::shared_ptr<State> state = _state;
        std::shared_ptr<NodeList> list = state->invocationList;
        WalkGuard guard(*list);
        for (std::size_t i = 0; i < list->nodes.size(); ++i) {
            std::shared_ptr<Node> node = list->nodes[i];
            if (!IsCallable(*node)) {
                node->removed = true;
                continue;
            }
            bool last = !HasCallableAfter(*list, i);
            try {
                node->handler(args...);
            } catch (...) {
                Utils::LogCurrentException("SafeEvent");
                node->removed = true;
            }
            if (last)
                break;
        }
    }

    // Detaches every handler, then calls each of them once. Handlers subscribed during the run
    // land on the event for later and are not called now. A throwing handler is logged and the
    // next one is called.
    void InvokeAndClear(Args... args)
    {
        if (Count() == 0)
            return;
        std::shared_ptr<State> state = _state;
        std::shared_ptr<NodeList> old = std::move(state->invocationList);
        state->invocationList = std::make_shared<NodeList>();
        state->detached.push_back(old);
        {
            WalkGuard guard(*old);
            for (std::size_t i = 0; i < old->nodes.size(); ++i) {
                std::shared_ptr<Node> node = old->nodes[i];
                if (!IsCallable(*node))
                    continue;
                try {
                    node->handler(args...);
                } catch (...) {
                    Utils::LogCurrentException("SafeEvent");
                }
            }
            for (auto& node : old->nodes)
                node->removed = true;
        }
        std::erase(state->detached, old);
    }

    // Inspection

    // Removes every handler.
    void Clear()
    {
        if (!_state)
            return;
        MarkAll(*_state->invocationList);
        for (auto& list : _state->detached)
            MarkAll(*list);
    }

    // Number of live handlers.
    int Count() const
    {
        if (!_state)
            return 0;
        int count = 0;
        for (const auto& node : _state->invocationList->nodes)
            count += IsCallable(*node) ? 1 : 0;
        return count;
    }

    // The live handlers in order, as a new list and as a new array.
    std::list<Handler> CopyToList() const
    {
        std::list<Handler> handlers;
        ForEachLive([&](const Handler& handler) { handlers.push_back(handler); });
        return handlers;
    }
    std::vector<Handler> GetInvocationList() const
    {
        std::vector<Handler> handlers;
        ForEachLive([&](const Handler& handler) { handlers.push_back(handler); });
        return handlers;
    }

private:
    struct Node {
        Handler handler;
        bool removed { false };
    };
    // Nodes are shared so that a call in progress keeps its node even when the list drops it.
    struct NodeList {
        std::vector<std::shared_ptr<Node>> nodes;
        int walkers { 0 };
    };
    struct State {
        std::shared_ptr<NodeList> invocationList { std::make_shared<NodeList>() };
        // Lists taken aside by InvokeAndClear runs in progress.
        std::vector<std::shared_ptr<NodeList>> detached;
    };

    // Counts a walk over a list; the outermost walk sweeps the removed nodes when it ends.
    class WalkGuard {
    public:
        explicit WalkGuard(NodeList& list)
            : _list(list)
        {
            ++_list.walkers;
        }
        ~WalkGuard()
        {
            if (--_list.walkers == 0)
                Sweep(_list);
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

    private:
        NodeList& _list;
    };

    static bool IsCallable(const Node& node) { return !node.removed && node.handler.IsAlive(); }

    static bool HasCallableAfter(const NodeList& list, std::size_t index)
    {
        for (std::size_t i = index + 1; i < list.nodes.size(); ++i) {
            if (IsCallable(*list.nodes[i]))
                return true;
        }
        return false;
    }

    static void Sweep(NodeList& list)
    {
        std::erase_if(list.nodes, [](const std::shared_ptr<Node>& node) { return !IsCallable(*node); });
    }

    static void MarkAll(NodeList& list)
    {
        for (auto& node : list.nodes)
            node->removed = true;
        if (list.walkers == 0)
            list.nodes.clear();
    }

    void Append(const Handler& handler)
    {
        if (handler.IsNull())
            return;
        if (!_state)
            _state = std::make_shared<State>();
        NodeList& list = *_state->invocationList;
        for (const auto& node : list.nodes) {
            if (IsCallable(*node) && node->handler == handler)
                return;
        }
        list.nodes.push_back(std::make_shared<Node>(Node { handler }));
    }

    void RemoveFirst(const Handler& handler)
    {
        if (!_state || handler.IsNull())
            return;
        MarkFirst(*_state->invocationList, handler);
        for (auto& list : _state->detached)
            MarkFirst(*list, handler);
    }

    static void MarkFirst(NodeList& list, const Handler& handler)
    {
        for (auto& node : list.nodes) {
            if (!node->removed && node->handler == handler) {
                node->removed = true;
                break;
            }
        }
        if (list.walkers == 0)
            Sweep(list);
    }

    void CopyFrom(const SafeEvent& other)
    {
        other.ForEachLive([&](const Handler& handler) { Append(handler); });
    }

    template <class Visit>
    void ForEachLive(Visit visit) const
    {
        if (!_state)
            return;
        for (const auto& node : _state->invocationList->nodes) {
            if (IsCallable(*node))
                visit(node->handler);
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace QEV
