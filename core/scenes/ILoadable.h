#pragma once
// A resource that loads asynchronously and reports its progress (a text table, a bundle, the
// remote configuration). The scene loader runs GetEnumerator's routine to load it behind the
// fade; Dispose ends it. Loadables are shared between their owner and the loader's queue.
#include "platform/engine/Waits.h"

#include <memory>
#include <string>

namespace QEV {

class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    // 0 to 1.
    virtual float progress() const = 0;
    // "<loaded>/<total> <unit>", or empty when no byte count is known.
    virtual std::string GetProgressBytesString() const = 0;
    // The routine that loads it, or null.
    virtual std::shared_ptr<Engine::IRoutine> GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

} // namespace QEV
