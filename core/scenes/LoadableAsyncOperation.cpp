/*
 * Adapts an engine operation to the loader's queue by polling: each MoveNext yields one frame and
 * asks whether the operation is done. Disposal ends the polling and makes isDone true, but does
 * not cancel the operation.
 */
#include "core/scenes/LoadableAsyncOperation.h"

#include "core/scenes/SceneLoaderBase.h"

#include <cstdint>
#include <stdexcept>

namespace QEV {

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> op)
    : operation(std::move(op))
{
    if (!operation) {
        disposed = true;
        return;
    }
    // The identifier is the operation's address, so two wrappers of one operation share it, and it
    // is unique only while the operation lives.
    hashCode = std::to_string(reinterpret_cast<std::uintptr_t>(operation.get()));
}

bool LoadableAsyncOperation::isDone() const { return disposed || !operation || operation->isDone(); }

float LoadableAsyncOperation::progress() const { return operation ? operation->progress() : 0.0f; }

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete)
{
    if (!onComplete)
        throw std::invalid_argument("Value cannot be null. (Parameter 'onComplete')");
    // After disposal the callback runs before this call returns. Without an operation it gets a
    // temporary one, which must not be kept after the call.
    if (disposed || !operation) {
        if (operation)
            onComplete(*operation);
        else {
            Engine::AsyncOperation none;
            onComplete(none);
        }
        return *this;
    }
    operation->OnCompleted(std::move(onComplete));
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene()
{
    SceneManagement::SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

bool LoadableAsyncOperation::MoveNext()
{
    _current = Engine::NextFrame {};
    return !disposed && operation && !operation->isDone();
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(std::shared_ptr<Engine::AsyncOperation> operation,
    LoadableAsyncOperation::Callback onComplete)
{
    auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    loadable->OnComplete(std::move(onComplete));
    return loadable;
}

} // namespace QEV
