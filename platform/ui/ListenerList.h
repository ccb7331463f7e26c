#pragma once
// The listener list of a UI widget (a button's clicks, a toggle's value changes). AddListener
// answers a token that RemoveListener takes; a lambda has no identity of its own. Listeners run in
// the order they were added; one added during Invoke waits for the next, one removed is not
// called any more, and one that throws is logged while the others still run. Adding the same
// function twice calls it twice.
//
// A listener that belongs to a component (or scene object) names it as its target:
// `AddListener(this, &Panel::OnClick)` or `AddListener(this, [this] { ... })`. Once the target is
// destroyed the listener is skipped and dropped. A lambda without a target runs until removed.
//
// The list belongs to its widget and dies with it: a listener that destroys the widget at once
// ends the call there (the later listeners do not run). Main thread only.
#include "platform/engine/CallbackList.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/ObjectId.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace UI {

template <class... Args>
class ListenerList {
public:
    using Token = typename Engine::CallbackList<Args...>::Token;
    using Listener = std::function<void(Args...)>;

    explicit ListenerList(const char* label)
        : _listeners(std::make_shared<Engine::CallbackList<Args...>>(label))
    {
    }
    // Empties the list, so that a call running when the widget dies calls no one after.
    ~ListenerList() { _listeners->Clear(); }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // An empty function is ignored and answers 0; so is a null target (with an error log).
    Token AddListener(Listener listener) { return _listeners->Add(std::move(listener)); }
    Token AddListener(const Engine::EngineObject* target, Listener listener) { return _listeners->Add(target, std::move(listener)); }
    Token AddListener(Engine::ObjectId target, Listener listener) { return _listeners->Add(target, std::move(listener)); }
    template <class T, class C>
        requires(std::is_base_of_v<C, T> && std::is_base_of_v<Engine::EngineObject, T>)
    Token AddListener(T* target, void (C::*method)(Args...))
    {
        return _listeners->Add(target, method);
    }

    bool RemoveListener(Token token) { return _listeners->Remove(token); }
    // Every listener of the target; answers how many there were.
    size_t RemoveListeners(Engine::ObjectId target) { return _listeners->RemoveTarget(target); }
    void RemoveAllListeners() { _listeners->Clear(); }
    // Listeners that would run now (those of destroyed targets not counted).
    size_t ListenerCount() const { return _listeners->Count(); }

    void Invoke(Args... args)
    {
        // A listener may destroy the widget, and this list with it: the call keeps the list alive.
        std::shared_ptr<Engine::CallbackList<Args...>> keep = _listeners;
        keep->Invoke(args...);
    }

private:
    // Shared only with a running Invoke.
    std::shared_ptr<Engine::CallbackList<Args...>> _listeners;
};

} // namespace UI
