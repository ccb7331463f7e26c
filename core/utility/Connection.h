#pragma once
// One subscription to an event (SafeEvent or PlainEvent), as the event's Connect answers it.
// Disconnect removes that subscription; it is safe at any time, also during a call of the event
// and after the event is gone: the event's handler store lives on while a connection refers to
// it. Copies refer to the same subscription. A default Connection refers to none.
// Main thread only (the store is shared without atomics).
#include <cstdint>
#include <utility>

namespace QEV {

namespace Detail {

// The handlers of one event, shared by the event, its running calls and its connections; the
// last of them to let go deletes it. Ids name the subscriptions in it; 0 is never an id.
class HandlerStore {
public:
    HandlerStore(const HandlerStore&) = delete;
    HandlerStore& operator=(const HandlerStore&) = delete;

    void Retain() { ++_references; }
    void Release()
    {
        if (--_references == 0)
            delete this;
    }

    // True while the subscription is on the event and its target lives.
    virtual bool IsConnected(uint64_t id) const = 0;
    virtual void Disconnect(uint64_t id) = 0;

protected:
    HandlerStore() = default;
    virtual ~HandlerStore() = default;
    uint64_t NewId() { return ++_lastId; }

private:
    int _references { 1 };
    uint64_t _lastId { 0 };
};

} // namespace Detail

class Connection {
public:
    Connection() = default;
    Connection(Detail::HandlerStore& store, uint64_t id)
        : _store(&store)
        , _id(id)
    {
        _store->Retain();
    }
    Connection(const Connection& other)
        : _store(other._store)
        , _id(other._id)
    {
        if (_store)
            _store->Retain();
    }
    Connection(Connection&& other) noexcept
        : _store(std::exchange(other._store, nullptr))
        , _id(std::exchange(other._id, 0))
    {
    }
    Connection& operator=(Connection other) noexcept
    {
        std::swap(_store, other._store);
        std::swap(_id, other._id);
        return *this;
    }
    ~Connection() { Forget(); }

    bool IsConnected() const { return _store && _store->IsConnected(_id); }

    // Removes the subscription (nothing when it is gone already) and forgets it.
    void Disconnect()
    {
        if (_store)
            _store->Disconnect(_id);
        Forget();
    }

private:
    void Forget()
    {
        if (_store)
            std::exchange(_store, nullptr)->Release();
        _id = 0;
    }

    Detail::HandlerStore* _store { nullptr };
    uint64_t _id { 0 };
};

} // namespace QEV
