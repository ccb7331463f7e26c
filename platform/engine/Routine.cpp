/*
 * Drives a coroutine body through the handle that the Routine owns. MoveNext resumes it to its
 * next co_yield, and Current then reads the wait left in the promise.
 */
#include "platform/engine/Routine.h"

#include <stdexcept>

namespace Engine {

namespace {
const Yield kEnded {};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle)
            _handle.destroy();
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

bool Routine::MoveNext()
{
    if (IsDone())
        return false;
    promise_type& promise = _handle.promise();
    // Lets go of the previous wait, with any nested routine it shares, before the body goes on.
    promise.current = NextFrame {};
    _handle.resume();
    if (promise.exception) {
        // The body has ended at its final suspension point; pass the error on once.
        std::exception_ptr error = std::exchange(promise.exception, nullptr);
        std::rethrow_exception(error);
    }
    if (_handle.done()) {
        promise.current = NextFrame {};
        return false;
    }
    return true;
}

const Yield& Routine::Current() const
{
    // The reference points into the coroutine frame, so it must not outlive the Routine.
    return _handle ? _handle.promise().current : kEnded;
}

void Routine::Reset()
{
    throw std::logic_error("Routine::Reset: a coroutine routine cannot be reset");
}

} // namespace Engine
