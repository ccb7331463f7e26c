#pragma once
// The framework's event: an ordered list of handlers (Delegate) without duplicates, called in
// subscription order. A handler that throws is logged through Utils::LogException with the
// prefix "SafeEvent" and removed; the others still run. InvokeAndClear is the one-shot form.
//
// An event with no handlers is the "null" event: operators accept it and bool() reads false.
// `a + h` and `a - h` change `a` itself and return it, so the usual accessor line
// `ev = ev + h;` is a plain subscription. `ev += lambda` hands back the Delegate made from the
// lambda: it is the token that `ev -= token` takes. Connect subscribes as `+` does and answers a
// Connection (hold it as a ScopedConnection to unsubscribe when the holder goes away); connecting
// a handler that is subscribed already answers a connection to that one subscription.
//
// A handler bound to an engine object (a component) is skipped once the object is destroyed, and
// dropped from the list.
//
// Changes during a call are safe: removal only marks a handler (it is skipped, and the list is
// swept once the outermost call ends); a handler appended during Invoke is reached in that same
// call unless it was appended by the last handler. A handler removed while InvokeAndClear runs
// is not called by that run either. A handler may even destroy the event; the call then ends.
// Copies are independent events with the same handlers. Main thread only.
//
// Cost: the handlers sit in one array; a call allocates nothing and touches each handler once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/utility/Connection.h"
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
        : _store(std::exchange(other._store, nullptr))
    {
    }
    SafeEvent& operator=(const SafeEvent& other)
    {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    SafeEvent& operator=(SafeEvent&& other) noexcept
    {
        if (this != &other) {
            Clear();
            ReleaseStore();
            _store = std::exchange(other._store, nullptr);
        }
        return *this;
    }
    // A call in progress stops at the next handler: the destroyed event calls no more.
    ~SafeEvent()
    {
        Clear();
        ReleaseStore();
    }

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

    // Subscribes as `+` does; a null handler answers an empty connection.
    Connection Connect(const Handler& handler)
    {
        uint32_t id = Append(handler);
        return id == 0 ? Connection {} : Connection(*_store, id);
    }
    // A lambda (or other callable object); the connection is the way to remove it.
    template <class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> && !std::is_same_v<std::remove_cvref_t<F>, Handler>
            && std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>)
    Connection Connect(F&& callable)
    {
        return Connect(Handler(std::forward<F>(callable)));
    }

    // Declared for completeness; subscription goes through + and -.
    void Add(const Handler&) { }
    void Remove(const Handler&) { }

    // Calls

    // Calls every handler in order. Handler errors never leave this call.
    void Invoke(Args... args)
    {
        if (!_store)
            return;
        Store& store = *_store;
        Walk walk(store);
        for (std::size_t i = 0; i < store.invocationList.size(); ++i) {
            Node& node = store.invocationList[i];
            if (node.status != kLinked)
                continue;
            if (!node.handler.IsAlive()) {
                store.Mark(node, kRemoved);
                continue;
            }
            // Taken before the call, as a linked list takes the successor: what the last
            // handler appends waits for the next call.
            bool last = store.IsLastLinked(i);
            try {
                node.handler(args...);
            } catch (...) {
                Utils::LogCurrentException("SafeEvent");
                store.Mark(store.invocationList[i], kRemoved); // the call may have moved the array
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
        Store& store = *_store;
        Walk walk(store);
        // The handlers of this run are marked with its claim: they are off the event (not
        // counted, not called by Invoke, subscribable again) but still due in this run.
        uint32_t claim = store.NewClaim();
        std::size_t end = store.invocationList.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (store.invocationList[i].status == kLinked)
                store.invocationList[i].status = claim;
        }
        for (std::size_t i = 0; i < end; ++i) {
            Node& node = store.invocationList[i];
            if (node.status != claim || !node.handler.IsAlive())
                continue;
            try {
                node.handler(args...);
            } catch (...) {
                Utils::LogCurrentException("SafeEvent");
            }
        }
        for (std::size_t i = 0; i < end; ++i) {
            if (store.invocationList[i].status == claim)
                store.Mark(store.invocationList[i], kRemoved);
        }
    }

    // Inspection

    // Removes every handler.
    void Clear()
    {
        if (!_store)
            return;
        for (Node& node : _store->invocationList)
            _store->Mark(node, kRemoved);
        _store->SweepUnlessWalked();
    }

    // Number of live handlers.
    int Count() const
    {
        int count = 0;
        ForEachLive([&](const Handler&) { ++count; });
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
    // A node's status: linked, removed, or claimed by the InvokeAndClear run of that number.
    static constexpr uint32_t kLinked = 0;
    static constexpr uint32_t kRemoved = UINT32_MAX;

    // 64 bytes: a call walks the array with shifts, and four nodes share two cache lines.
    struct Node {
        Handler handler;
        uint32_t id { 0 };
        uint32_t status { kLinked };
    };

    class Store final : public Detail::HandlerStore {
    public:
        // Nodes are erased only while no call walks them, so indexes stay valid during a call.
        std::vector<Node> invocationList; // the handlers in subscription order
        int walkers { 0 };

        uint32_t Add(const Handler& handler)
        {
            uint32_t id = NewNodeId();
            invocationList.push_back(Node { handler, id, kLinked });
            return id;
        }
        uint32_t NewClaim()
        {
            if (++_lastClaim == kRemoved)
                _lastClaim = 1;
            return _lastClaim;
        }
        void Mark(Node& node, uint32_t status)
        {
            node.status = status;
            _dirty = true;
        }
        // True when no linked node follows the index.
        bool IsLastLinked(std::size_t index) const
        {
            for (std::size_t i = invocationList.size(); i-- > index + 1;) {
                if (invocationList[i].status == kLinked)
                    return false;
            }
            return true;
        }
        // Erases removed nodes (and, with Dead::Too, those of destroyed targets) unless a call
        // walks the array.
        enum class Dead { OnlyMarked, Too };
        void SweepUnlessWalked(Dead dead = Dead::OnlyMarked)
        {
            if (walkers > 0 || (!_dirty && dead == Dead::OnlyMarked))
                return;
            std::erase_if(invocationList, [](const Node& node) { return node.status != kLinked || !node.handler.IsAlive(); });
            _dirty = false;
        }

        bool IsConnected(uint64_t id) const override
        {
            for (const Node& node : invocationList) {
                if (node.id == id)
                    return node.status == kLinked && node.handler.IsAlive();
            }
            return false;
        }
        void Disconnect(uint64_t id) override
        {
            for (Node& node : invocationList) {
                if (node.id == id && node.status != kRemoved) {
                    Mark(node, kRemoved);
                    break;
                }
            }
            SweepUnlessWalked();
        }

    private:
        // Ids are unique among the nodes present, also once the counter has wrapped.
        uint32_t NewNodeId()
        {
            for (;;) {
                if (++_lastNodeId == 0) {
                    _lastNodeId = 1;
                    _idsWrapped = true;
                }
                if (!_idsWrapped || !HasNode(_lastNodeId))
                    return _lastNodeId;
            }
        }
        bool HasNode(uint32_t id) const
        {
            return std::any_of(invocationList.begin(), invocationList.end(), [id](const Node& node) { return node.id == id; });
        }

        uint32_t _lastNodeId { 0 };
        bool _idsWrapped { false };
        uint32_t _lastClaim { 0 };
        bool _dirty { false };
    };
    static_assert(sizeof(Node) == 64 || sizeof(void*) != 8, "keep a node at 64 bytes");

    // Keeps the store while a call walks it (a handler may destroy the event); the outermost
    // walk sweeps the removed nodes when it ends.
    class Walk {
    public:
        explicit Walk(Store& store)
            : _store(store)
        {
            _store.Retain();
            ++_store.walkers;
        }
        ~Walk()
        {
            --_store.walkers;
            _store.SweepUnlessWalked();
            _store.Release();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Store& _store;
    };

    // Answers the id of the handler's node (the existing one for a duplicate); 0 for null.
    uint32_t Append(const Handler& handler)
    {
        if (handler.IsNull())
            return 0;
        if (!_store)
            _store = new Store;
        _store->SweepUnlessWalked(Store::Dead::Too); // the scan below is as long anyway
        for (const Node& node : _store->invocationList) {
            if (node.status == kLinked && node.handler == handler && node.handler.IsAlive())
                return node.id;
        }
        return _store->Add(handler);
    }

    // The first linked equal node, and in every InvokeAndClear run the equal node it still owes.
    void RemoveFirst(const Handler& handler)
    {
        if (!_store || handler.IsNull())
            return;
        bool linkedFound = false;
        for (Node& node : _store->invocationList) {
            if (node.status == kRemoved || !(node.handler == handler))
                continue;
            if (node.status != kLinked) {
                _store->Mark(node, kRemoved);
            } else if (!linkedFound) {
                _store->Mark(node, kRemoved);
                linkedFound = true;
            }
        }
        _store->SweepUnlessWalked();
    }

    void CopyFrom(const SafeEvent& other)
    {
        other.ForEachLive([&](const Handler& handler) { Append(handler); });
    }

    template <class Visit>
    void ForEachLive(Visit visit) const
    {
        if (!_store)
            return;
        for (const Node& node : _store->invocationList) {
            if (node.status == kLinked && node.handler.IsAlive())
                visit(node.handler);
        }
    }

    void ReleaseStore()
    {
        if (_store)
            std::exchange(_store, nullptr)->Release();
    }

    Store* _store { nullptr };
};

} // namespace QEV
