#pragma once
// GestureEvent: one kind of gesture event (touch start, drag, ...) and its handlers. TouchGestures
// owns one per kind and raises it; game code subscribes and unsubscribes.
//
// - A handler bound to a component (`Subscribe(this, &Type::OnTouchStart)`) runs only while the
//   component lives and is not being destroyed; once it is destroyed the handler is dropped.
//   Subscribing the same component and method again changes nothing (answers the same token), so
//   a component that subscribes in its enable hook never hears an event twice.
// - A free handler (a function or lambda) runs until its token is unsubscribed; each Subscribe adds
//   one more. It may name a target object, after whose death it is dropped.
// - Handlers run in subscription order over those present when the event is raised: one added
//   during the event waits for the next, one removed during it does not run any more. A handler
//   that throws is logged ("<label>: <Type>: <what>") and the others still run. A handler may
//   destroy objects, or unsubscribe itself or others.
// Raising allocates nothing. Main thread only.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Gestures {

class Gesture;

class GestureEvent {
public:
    using Token = Engine::CallbackList<const Gesture&>::Token; // 0 is never a token
    using Handler = std::function<void(const Gesture&)>;

    explicit GestureEvent(const char* label)
        : _handlers(label)
    {
    }
    GestureEvent(const GestureEvent&) = delete;
    GestureEvent& operator=(const GestureEvent&) = delete;

    // ---- Subscribing ------------------------------------------------------------------------
    template <class T, class C>
        requires(std::is_base_of_v<C, T> && std::is_base_of_v<Engine::Component, T>)
    Token Subscribe(T* component, void (C::*method)(const Gesture&));
    Token Subscribe(Handler handler) { return _handlers.Add(std::move(handler)); }
    Token Subscribe(const Engine::EngineObject* target, Handler handler) { return _handlers.Add(target, std::move(handler)); }

    // ---- Unsubscribing ----------------------------------------------------------------------
    // Each answers whether something was removed.
    bool Unsubscribe(Token token);
    template <class T, class C>
    bool Unsubscribe(T* component, void (C::*method)(const Gesture&));
    // Every handler bound to the object (member handlers and free ones that name it).
    bool UnsubscribeAll(const Engine::EngineObject* target);
    void Clear();

    // Handlers that would run now.
    size_t Count() const { return _handlers.Count(); }

private:
    friend class TouchGestures;
    void Raise(const Gesture& gesture) { _handlers.Invoke(gesture); }

    // A member handler's identity: its component and its method, compared by value.
    struct MemberKey {
        Engine::ObjectId target {};
        const std::type_info* methodType { nullptr };
        std::array<unsigned char, 2 * sizeof(void*)> methodBytes {};
        Token token { 0 };

        bool SameHandler(const MemberKey& other) const
        {
            return target == other.target && *methodType == *other.methodType && methodBytes == other.methodBytes;
        }
    };

    template <class M>
    static MemberKey KeyOf(const Engine::EngineObject* target, M method)
    {
        static_assert(sizeof(M) <= sizeof(MemberKey::methodBytes), "a member function pointer fits the key");
        MemberKey key;
        key.target = target->GetObjectId();
        key.methodType = &typeid(M);
        std::memcpy(key.methodBytes.data(), &method, sizeof(M));
        return key;
    }

    // Forgets keys whose handler is gone (removed, or its component destroyed).
    void PruneKeys();
    Token FindKey(const MemberKey& key) const;
    bool RemoveKey(const MemberKey& key);

    Engine::CallbackList<const Gesture&> _handlers;
    std::vector<MemberKey> _memberKeys;
};

// ---- Templates ------------------------------------------------------------------------------

template <class T, class C>
    requires(std::is_base_of_v<C, T> && std::is_base_of_v<Engine::Component, T>)
GestureEvent::Token GestureEvent::Subscribe(T* component, void (C::*method)(const Gesture&))
{
    if (!component || !method)
        return _handlers.Add(static_cast<const Engine::EngineObject*>(nullptr), Handler {}); // refused, logged
    PruneKeys();
    MemberKey key = KeyOf(component, method);
    if (Token existing = FindKey(key))
        return existing;
    const Engine::ObjectId id = key.target;
    key.token = _handlers.Add(id, [id, method](const Gesture& gesture) {
        auto* target = static_cast<T*>(static_cast<Engine::Component*>(Engine::ObjectRegistry::Resolve(id)));
        if (target && !target->IsDying())
            (target->*method)(gesture);
    });
    if (key.token != 0)
        _memberKeys.push_back(key);
    return key.token;
}

template <class T, class C>
bool GestureEvent::Unsubscribe(T* component, void (C::*method)(const Gesture&))
{
    if (!component || !method)
        return false;
    return RemoveKey(KeyOf(component, method));
}

} // namespace Gestures
