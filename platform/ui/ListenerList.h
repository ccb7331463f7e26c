#pragma once
// The listener list of a UI widget (a button's clicks, a toggle's value changes). AddListener
// answers a token that RemoveListener takes; a lambda has no identity of its own. Listeners run in
// the order they were added; one added during Invoke waits for the next, one removed is not
// called any more, and one that throws is logged while the others still run. Adding the same
// function twice calls it twice. The list belongs to its widget and dies with it: a listener that
// destroys the widget at once ends the call there (the later listeners do not run). Main thread only.
#include "platform/engine/CallbackList.h"

#include <functional>
#include <memory>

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

    // An empty function is ignored and answers 0.
    Token AddListener(Listener listener) { return _listeners->Add(std::move(listener)); }
    bool RemoveListener(Token token) { return _listeners->Remove(token); }
    void RemoveAllListeners() { _listeners->Clear(); }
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
