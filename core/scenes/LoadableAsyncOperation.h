#pragma once
// LoadableAsyncOperation: a loadable over an engine asynchronous operation (a scene load, a
// resource request). It is its own routine: it keeps going while not disposed and the operation
// is not done. Always made with std::make_shared. Main thread only.
#include "core/scenes/ILoadable.h"
#include "platform/engine/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>

namespace QEV {

class LoadableAsyncOperation final : public ILoadable,
                                     public Engine::IRoutine,
                                     public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Callback = std::function<void(Engine::AsyncOperation&)>;

    // A null operation makes a disposed loadable with an empty identifier.
    explicit LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation);

    // ---- ILoadable ----------------------------------------------------------------------------
    std::string identifier() const override { return hashCode; }
    bool isDone() const override;
    float progress() const override;
    std::string GetProgressBytesString() const override { return {}; }
    std::shared_ptr<Engine::IRoutine> GetEnumerator() override { return shared_from_this(); }
    void Dispose() override { disposed = true; }

    // Throws std::invalid_argument naming "onComplete" for a null callback; runs it at once when
    // disposed, else when the operation completes.
    LoadableAsyncOperation& OnComplete(Callback onComplete);
    LoadableAsyncOperation& LoadForNextScene();

    // ---- IRoutine -----------------------------------------------------------------------------
    bool MoveNext() override;
    const Engine::Yield& Current() const override { return _current; }
    void Reset() override { disposed = false; }

    std::shared_ptr<Engine::AsyncOperation> operation;
    bool disposed { false };
    bool started { false };
    std::string hashCode;

private:
    Engine::Yield _current {};
};

class LoadableExtensions {
public:
    LoadableExtensions() = delete;
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<Engine::AsyncOperation> operation,
        LoadableAsyncOperation::Callback onComplete);
};

} // namespace QEV
