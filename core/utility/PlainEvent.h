#pragma once
// The plain gameplay event: a multicast list of handlers (Delegate), as the game's controllers
// publish them (often as static members) and components subscribe to them.
//
// - Handlers run in subscription order. Subscribing the same handler twice calls it twice;
//   `-=` removes the last equal subscription (none when there is none).
// - Invoke calls the handlers subscribed when it starts (a snapshot): what a handler subscribes
//   or removes meanwhile counts from the next Invoke on.
// - A handler that throws stops the later ones, and the exception reaches the caller of Invoke.
// - A handler bound to an engine object (a component) is skipped once the object is destroyed,
//   and dropped.
// - Connect subscribes and answers a Connection; a component keeps it as a ScopedConnection
//   member so that the subscription ends with the component.
//
// Cost: Invoke allocates nothing. The handler array is shared with running calls and copied only
// when it changes while a call runs. Not copyable or movable: subscriptions refer to the event.
// Main thread only.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/utility/Connection.h"
#include "core/utility/Delegate.h"

namespace QEV {

template <class Signature>
class PlainEvent {
    static_assert(std::is_function_v<Signature> && !std::is_function_v<Signature>,
        "PlainEvent takes a signature returning void, such as void(int).");
};

template <class... Args>
class PlainEvent<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    PlainEvent() = default;
    PlainEvent(const PlainEvent&) = delete;
    PlainEvent& operator=(const PlainEvent&) = delete;
    ~PlainEvent()
    {
        if (_store) {
            _store->Clear();
            _store->Release();
        }
    }

    // ---- Subscription -----------------------------------------------------------------------
    // A null handler is ignored.
    PlainEvent& operator+=(const Handler& handler)
    {
        Connect(handler);
        return *this;
    }
    // Subscribes a lambda (or other callable object) and answers its token for `-=`.
    template <class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> && !std::is_same_v<std::remove_cvref_t<F>, Handler>
            && std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
    Handler operator+=(F&& callable)
    {
        Handler token(std::forward<F>(callable));
        Connect(token);
        return token;
    }
    PlainEvent& operator-=(const Handler& handler)
    {
        if (_store && !handler.IsNull())
            _store->RemoveLast(handler);
        return *this;
    }
    // Subscribes as `+=` does; a null handler answers an empty connection.
    Connection Connect(const Handler& handler)
    {
        if (handler.IsNull())
            return {};
        if (!_store)
            _store = new Store;
        return Connection(*_store, _store->Add(handler));
    }
    // A lambda (or other callable object); the connection is the way to remove it.
    template <class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> && !std::is_same_v<std::remove_cvref_t<F>, Handler>
            && std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
    Connection Connect(F&& callable)
    {
        return Connect(Handler(std::forward<F>(callable)));
    }
    void Clear()
    {
        if (_store)
            _store->Clear();
    }

    // ---- Calls ------------------------------------------------------------------------------
    void Invoke(Args... args)
    {
        if (!_store || !_store->current)
            return;
        Store& store = *_store;
        Snapshot snapshot(store);
        bool sawDead = false;
        for (const Entry& entry : snapshot.list.entries) {
            if (!entry.handler.IsAlive()) {
                sawDead = true;
                continue;
            }
            entry.handler(args...);
        }
        snapshot.ReleaseList(); // so that dropping does not copy the array
        if (sawDead)
            store.DropDead();
    }
    void operator()(Args... args) { Invoke(args...); }

    // ---- Inspection -------------------------------------------------------------------------
    // True when a live handler is subscribed.
    explicit operator bool() const { return Count() > 0; }
    // Live subscriptions (a handler subscribed twice counts twice).
    int Count() const
    {
        if (!_store || !_store->current)
            return 0;
        return static_cast<int>(std::count_if(_store->current->entries.begin(), _store->current->entries.end(),
            [](const Entry& entry) { return entry.handler.IsAlive(); }));
    }
    bool Contains(const Handler& handler) const
    {
        if (!_store || !_store->current)
            return false;
        const auto& entries = _store->current->entries;
        return std::any_of(entries.begin(), entries.end(),
            [&](const Entry& entry) { return entry.handler == handler && entry.handler.IsAlive(); });
    }

private:
    struct Entry {
        Handler handler;
        uint64_t id { 0 };
    };
    // An array of subscriptions; shared by the store and the calls that walk it, never changed
    // while shared.
    struct List {
        std::vector<Entry> entries;
        int references { 1 };
    };
    static void ReleaseList(List* list)
    {
        if (list && --list->references == 0)
            delete list;
    }

    class Store final : public Detail::HandlerStore {
    public:
        ~Store() override { ReleaseList(current); }

        List* current { nullptr };

        uint64_t Add(const Handler& handler)
        {
            uint64_t id = NewId();
            Writable().entries.push_back(Entry { handler, id });
            return id;
        }
        void RemoveLast(const Handler& handler)
        {
            RemoveIf([&](const Entry& entry) { return entry.handler == handler; }, Which::Last);
        }
        void DropDead()
        {
            RemoveIf([](const Entry& entry) { return !entry.handler.IsAlive(); }, Which::All);
        }
        void Clear()
        {
            ReleaseList(std::exchange(current, nullptr));
        }

        bool IsConnected(uint64_t id) const override
        {
            if (!current)
                return false;
            for (const Entry& entry : current->entries) {
                if (entry.id == id)
                    return entry.handler.IsAlive();
            }
            return false;
        }
        void Disconnect(uint64_t id) override
        {
            RemoveIf([id](const Entry& entry) { return entry.id == id; }, Which::All);
        }

    private:
        enum class Which { Last, All };

        // The current array, copied first when a call walks it.
        List& Writable()
        {
            if (!current) {
                current = new List;
            } else if (current->references > 1) {
                List* copy = new List { current->entries, 1 };
                ReleaseList(std::exchange(current, copy));
            }
            return *current;
        }

        template <class Match>
        void RemoveIf(Match match, Which which)
        {
            if (!current)
                return;
            const auto& entries = current->entries;
            auto found = std::find_if(entries.rbegin(), entries.rend(), match);
            if (found == entries.rend())
                return;
            auto index = std::distance(found, entries.rend()) - 1;
            auto& writable = Writable().entries;
            if (which == Which::Last)
                writable.erase(writable.begin() + index);
            else
                std::erase_if(writable, match);
        }
    };

    // Holds the store and its current array for one call.
    class Snapshot {
    public:
        explicit Snapshot(Store& store)
            : list(*store.current)
            , _list(store.current)
            , _store(store)
        {
            _store.Retain();
            ++list.references;
        }
        ~Snapshot()
        {
            ReleaseList();
            _store.Release();
        }
        void ReleaseList() { PlainEvent::ReleaseList(std::exchange(_list, nullptr)); }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        List& list;

    private:
        List* _list;
        Store& _store;
    };

    Store* _store { nullptr };
};

} // namespace QEV
