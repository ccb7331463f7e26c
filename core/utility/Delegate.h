#pragma once
// A comparable callable, the handler type of SafeEvent and of every list that must find a
// callback again (to unsubscribe it, to skip duplicates).
//
// Three kinds, each with its own equality:
//   - a member function bound to an object: equal when object and function are the same;
//   - a free function: equal by address;
//   - any other callable (a lambda): each one made gets its own identity, shared by its copies,
//     so it can be found again only through the Delegate made from it (keep it as the token).
// A null Delegate calls nothing and equals only another null one.
//
// Lifetime: the Delegate does not own its target. When the target is an engine object (derives
// from Engine::EngineObject) the object's id is kept, and IsAlive() turns false once the object is
// destroyed; lists skip and drop such delegates. Any other target must outlive its subscription.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/EngineObject.h"
#include "platform/engine/ObjectId.h"

namespace QEV {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Function = R (*)(Args...);

    // A null delegate.
    Delegate() = default;
    Delegate(std::nullptr_t) { }

    // A free function (a null pointer gives a null delegate).
    Delegate(Function function)
    {
        if (function == nullptr)
            return;
        static_assert(sizeof(Function) <= sizeof(MethodStorage));
        std::memcpy(_method.data(), &function, sizeof(Function));
        _invoke = &InvokeFunction;
    }

    // A member function bound to an object (a null object gives a null delegate). The function
    // may be declared in a base class of the object's type.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(T* target, R (C::*method)(Args...))
    {
        BindMember<C, R (C::*)(Args...)>(target, method);
        TrackEngineObject(target);
    }
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(const T* target, R (C::*method)(Args...) const)
    {
        BindMember<const C, R (C::*)(Args...) const>(target, method);
        TrackEngineObject(target);
    }

    // Any other callable; the new delegate has an identity of its own.
    template <class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> && !std::is_same_v<std::remove_cvref_t<F>, Delegate>
            && std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>)
    explicit Delegate(F&& callable)
        : _invoke(&InvokeCallable)
        , _callable(std::make_shared<std::function<R(Args...)>>(std::forward<F>(callable)))
    {
    }

    // A callable that belongs to an object: Target() answers the object, and an engine object's
    // destruction makes the delegate dead as for a bound member function.
    template <class T, class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> && std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>)
    Delegate(T* target, F&& callable)
        : Delegate(std::forward<F>(callable))
    {
        if (target == nullptr) {
            *this = Delegate();
            return;
        }
        _target = const_cast<void*>(static_cast<const void*>(target));
        TrackEngineObject(target);
    }

    // Calls the target. Calling a null delegate throws std::bad_function_call.
    R operator()(Args... args) const
    {
        if (_invoke == nullptr)
            throw std::bad_function_call();
        return _invoke(*this, std::forward<Args>(args)...);
    }

    bool IsNull() const { return _invoke == nullptr; }
    explicit operator bool() const { return !IsNull(); }

    // False once the engine object it is bound to has been destroyed; true for every other
    // non-null delegate.
    bool IsAlive() const
    {
        if (IsNull())
            return false;
        return _targetId.IsNull() || Engine::ObjectRegistry::IsAlive(_targetId);
    }

    // The object the delegate is bound to; null for free functions and unbound callables.
    const void* Target() const { return _target; }
    // The engine object's id when the target is one, else a null id.
    Engine::ObjectId TargetId() const { return _targetId; }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        // One invoker per function kind and type: equal invokers mean the same kind of target.
        if (a._invoke != b._invoke)
            return false;
        if (a._callable || b._callable)
            return a._callable == b._callable;
        return a._target == b._target && a._targetId == b._targetId && a._method == b._method;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);
    struct AnyClass;
    // A member function pointer (two words in the Itanium ABI) or a free function pointer.
    using MethodStorage = std::array<unsigned char, sizeof(void (AnyClass::*)())>;

    template <class T, class Method>
    void BindMember(T* target, Method method)
    {
        static_assert(sizeof(Method) <= sizeof(MethodStorage), "member function pointer too large");
        if (target == nullptr || method == nullptr)
            return;
        _target = const_cast<void*>(static_cast<const void*>(target));
        std::memcpy(_method.data(), &method, sizeof(Method));
        _invoke = &InvokeMember<T, Method>;
    }

    template <class T>
    void TrackEngineObject(T* target)
    {
        if (IsNull())
            return;
        if constexpr (std::is_base_of_v<Engine::EngineObject, std::remove_cv_t<T>>)
            _targetId = static_cast<const Engine::EngineObject*>(target)->GetObjectId();
    }

    static R InvokeFunction(const Delegate& self, Args&&... args)
    {
        Function function;
        std::memcpy(&function, self._method.data(), sizeof(Function));
        return function(std::forward<Args>(args)...);
    }

    template <class T, class Method>
    static R InvokeMember(const Delegate& self, Args&&... args)
    {
        Method method;
        std::memcpy(&method, self._method.data(), sizeof(Method));
        return (static_cast<T*>(self._target)->*method)(std::forward<Args>(args)...);
    }

    static R InvokeCallable(const Delegate& self, Args&&... args)
    {
        return (*self._callable)(std::forward<Args>(args)...);
    }

    Invoker _invoke { nullptr };
    void* _target { nullptr };
    MethodStorage _method {};
    std::shared_ptr<std::function<R(Args...)>> _callable;
    Engine::ObjectId _targetId {}; // not null when the target is an engine object
};

// Binds a member function to an object, deducing the signature: Bind(this, &Foo::OnPause).
template <class T, class C, class R, class... Args>
    requires std::is_base_of_v<C, T>
Delegate<R(Args...)> Bind(T* target, R (C::*method)(Args...))
{
    return Delegate<R(Args...)>(target, method);
}
template <class T, class C, class R, class... Args>
    requires std::is_base_of_v<C, T>
Delegate<R(Args...)> Bind(const T* target, R (C::*method)(Args...) const)
{
    return Delegate<R(Args...)>(target, method);
}

} // namespace QEV
