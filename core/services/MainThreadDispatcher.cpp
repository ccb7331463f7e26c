/*
 * Forwards to the next-frame queue's Add, moving the action along.
 */
#include "core/services/MainThreadDispatcher.h"

#include <utility>

namespace QEV {

void MainThreadDispatcher::Enqueue(Action action) { Add(std::move(action)); }

} // namespace QEV
