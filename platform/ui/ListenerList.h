#pragma once
// The listener list of a UI widget (a button's clicks, a toggle's value changes). AddListener
// answers a token that RemoveListener takes; a lambda has no identity of its own. Listeners run in
// the order they were added; one added during Invoke waits for the next, one removed is not
// called any more, and one that throws is logged while the others still run. Adding the same
// function twice calls it twice. The list belongs to its widget and dies with it. Main thread only.
#include "platform/engine/CallbackList.h"

#include <functional>

namespace UI {

template <class... Args>
class ListenerList {
public:
    using Token = typename Engine::CallbackList<Args...>::Token;
    using Listener = std::function<void(Args...)>;

    explicit ListenerList(const char* label)
        : _listeners(label)
    {
    }

    // An empty function is ignored and answers 0.
    Token AddListener(Listener listener) { return _listeners.Add(std::move(listener)); }
    bool RemoveListener(Token token) { return _listeners.Remove(token); }
    void RemoveAllListeners() { _listeners.Clear(); }
    size_t ListenerCount() const { return _listeners.Count(); }
    void Invoke(Args... args) { _listeners.Invoke(args...); }

private:
    Engine::CallbackList<Args...> _listeners;
};

} // namespace UI
