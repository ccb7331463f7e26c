#pragma once
// AnswerEvent: a plain gameplay event whose handlers answer a value. It behaves as PlainEvent
// (handlers run in subscription order, a throwing handler stops the later ones, a handler bound
// to a destroyed component is skipped and dropped) and its call answers the last handler's
// answer, or the caller's fallback when no live handler ran. In practice one handler listens.
//
//   static QEV::AnswerEvent<bool(float)> OnTankFill;
//   _fill = OnTankFill.Connect(this, &FuelTankController::FillTank);   // a ScopedConnection member
//   bool more = OnTankFill.Invoke(false, amount);
#include "core/utility/Connection.h"
#include "core/utility/PlainEvent.h"

#include <type_traits>
#include <utility>

namespace QEV {

template <class Signature>
class AnswerEvent;

template <class R, class... Args>
class AnswerEvent<R(Args...)> {
    static_assert(!std::is_void_v<R>, "AnswerEvent takes a signature answering a value; use PlainEvent for void.");

public:
    AnswerEvent() = default;
    AnswerEvent(const AnswerEvent&) = delete;
    AnswerEvent& operator=(const AnswerEvent&) = delete;

    // A member function bound to an object; a component target is tracked as PlainEvent does.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Connection Connect(T* target, R (C::*method)(Args...))
    {
        if (target == nullptr || method == nullptr)
            return {};
        return _event.Connect(Wrapped(target, [target, method](R& answer, Args... args) {
            answer = (target->*method)(std::forward<Args>(args)...);
        }));
    }
    // A callable without a target: it runs until its connection is dropped.
    template <class F>
        requires std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>
    Connection Connect(F&& callable)
    {
        return _event.Connect([callable = std::forward<F>(callable)](R& answer, Args... args) mutable {
            answer = callable(std::forward<Args>(args)...);
        });
    }

    // Calls the handlers in order and answers the last one's answer, else `fallback`.
    R Invoke(R fallback, Args... args)
    {
        R answer = std::move(fallback);
        _event.Invoke(answer, args...);
        return answer;
    }

    // True when a live handler is subscribed.
    bool HasListeners() const { return _event.Count() > 0; }
    int Count() const { return _event.Count(); }
    void Clear() { _event.Clear(); }

private:
    using Inner = PlainEvent<void(R&, Args...)>;

    template <class T, class F>
    static typename Inner::Handler Wrapped(T* target, F&& callable)
    {
        return typename Inner::Handler(target, std::forward<F>(callable));
    }

    Inner _event;
};

} // namespace QEV
