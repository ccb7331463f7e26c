#pragma once
// Routine: the return type of routine bodies written as C++20 coroutines.
//
//     Engine::Routine Blink(Handle<Sprite> sprite)
//     {
//         for (;;) {
//             if (!sprite) co_return;
//             sprite->Toggle();
//             co_yield Engine::WaitForSeconds { 0.5f };
//         }
//     }
//     Engine::RoutineScheduler::Start(GetObjectId(), Blink(this));
//
// A body co_yields any wait kind of Waits.h: nullptr or NextFrame {} (next frame),
// WaitForSeconds, WaitForRealSeconds, WaitForEndOfFrame, WaitForPhysicsStep, a RoutineHandle, a Routine by value or
// a shared_ptr to an IRoutine (nested: run as part of this one), a shared_ptr to a CustomWait or an
// AsyncOperation (or to a class derived from them), or a whole Yield. It ends with co_return or by
// falling off its end.
//
// Lifetime: move-only; the Routine owns the coroutine frame and destroys it with itself. Nothing
// of the body runs until the first MoveNext (RoutineScheduler::Start makes that call at once).
// An exception thrown in the body leaves MoveNext (the scheduler catches, logs and ends that
// routine); the routine has then ended. Reset is not supported: it raises std::logic_error.
// Capture what the body needs by value or as Handle<T>; a raw pointer to an engine object held
// across a co_yield may dangle.
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Waits.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class [[nodiscard]] Routine final : public IRoutine {
public:
    struct promise_type {
        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) noexcept { return Hand(NextFrame {}); }
        std::suspend_always yield_value(NextFrame) noexcept { return Hand(NextFrame {}); }
        std::suspend_always yield_value(WaitForSeconds wait) noexcept { return Hand(wait); }
        std::suspend_always yield_value(WaitForRealSeconds wait) noexcept { return Hand(wait); }
        std::suspend_always yield_value(WaitForEndOfFrame wait) noexcept { return Hand(wait); }
        std::suspend_always yield_value(WaitForPhysicsStep wait) noexcept { return Hand(wait); }
        std::suspend_always yield_value(RoutineHandle handle) noexcept { return Hand(std::move(handle)); }
        // A routine by value runs nested (it is moved to the heap here).
        std::suspend_always yield_value(Routine nested);
        template <class T>
            requires std::derived_from<T, IRoutine>
        std::suspend_always yield_value(std::shared_ptr<T> nested) noexcept
        {
            return Hand(std::shared_ptr<IRoutine>(std::move(nested)));
        }
        template <class T>
            requires std::derived_from<T, CustomWait>
        std::suspend_always yield_value(std::shared_ptr<T> wait) noexcept
        {
            return Hand(std::shared_ptr<CustomWait>(std::move(wait)));
        }
        template <class T>
            requires std::derived_from<T, AsyncOperation>
        std::suspend_always yield_value(std::shared_ptr<T> operation) noexcept
        {
            return Hand(std::shared_ptr<AsyncOperation>(std::move(operation)));
        }
        std::suspend_always yield_value(Yield yield) noexcept { return Hand(std::move(yield)); }

        std::suspend_always Hand(Yield yield) noexcept
        {
            current = std::move(yield);
            return {};
        }

        Yield current {};
        std::exception_ptr exception {};
    };

    // An empty routine (ended already; MoveNext answers false).
    Routine() = default;
    Routine(Routine&& other) noexcept
        : _handle(std::exchange(other._handle, nullptr))
    {
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() override;

    // IRoutine
    bool MoveNext() override;
    const Yield& Current() const override;
    // Raises std::logic_error: a coroutine cannot go back to its start.
    void Reset() override;

    // True once the body has ended (or for an empty routine).
    bool IsDone() const { return !_handle || _handle.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle)
        : _handle(handle)
    {
    }
    std::coroutine_handle<promise_type> _handle {};
};

inline std::suspend_always Routine::promise_type::yield_value(Routine nested)
{
    return Hand(std::shared_ptr<IRoutine>(std::make_shared<Routine>(std::move(nested))));
}

} // namespace Engine
