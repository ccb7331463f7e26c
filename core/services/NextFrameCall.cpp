/*
 * Collects actions from any thread in a locked queue and runs them as one batch in the agent's
 * frame hook on the main thread. Each add validates the action, queues it under the lock, then
 * releases the lock and makes sure the agent exists. The hook swaps the queue with an empty
 * buffer, so running the batch holds no lock. The `pending` flag lets idle frames return without
 * locking.
 */
#include "core/services/NextFrameCall.h"

#include "core/CoreReset.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/EditorBridge.h"
#include "core/utility/Utils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace QEV {

namespace {

constexpr size_t kInitialCapacity = 8;

std::string DescribeAction(const NextFrameCall::Action& action)
{
    char target[32];
    std::snprintf(target, sizeof target, "%p", action.Target());
    return std::string("NextFrameCall queued a call on target ") + target
        + (action.TargetId().IsNull() ? "" : " (engine object)");
}

} // namespace

// ---- Queueing -----------------------------------------------------------------------------------

void NextFrameCall::Add(Action action)
{
    if (ValidateCall(action))
        return;
    {
        std::lock_guard lock(queueLock);
        QueueLocked(std::move(action));
    }
    CheckAgentFromAnyThread();
}

void NextFrameCall::AddOneTimeCall(Action action)
{
    if (ValidateCall(action))
        return;
    {
        std::lock_guard lock(queueLock);
        // The search and the insertion share one lock, so two threads adding equal actions cannot
        // both find it absent.
        if (ContainsLocked(action))
            return;
        QueueLocked(std::move(action));
    }
    // Outside the lock: making the agent runs its hooks, which must not wait on the queue.
    CheckAgentFromAnyThread();
}

bool NextFrameCall::Contains(const Action& action)
{
    if (!Utility::EditorBridge::isPlaying())
        return false;
    std::lock_guard lock(queueLock);
    return ContainsLocked(action);
}

void NextFrameCall::QueueLocked(Action action)
{
    if (queue.capacity() < kInitialCapacity)
        queue.reserve(kInitialCapacity);
    queue.push_back(std::move(action));
    pending.store(true, std::memory_order_release);
}

bool NextFrameCall::ContainsLocked(const Action& action)
{
    // Searches `queue` only. An action already swapped into the running batch is not found, so a
    // one-time call may queue itself again from inside its own run.
    return std::find(queue.begin(), queue.end(), action) != queue.end();
}

bool NextFrameCall::ValidateCall(const Action& action)
{
    if (action.IsNull()) {
        Engine::Log::Error("NextFrameCall Please remove call to empty Action");
        return true;
    }
    if (debugMode.load(std::memory_order_relaxed))
        Utility::QEVDebugExtensions::Log(Utility::QEVDebug::Game, DescribeAction(action));
    // Outside play mode the editor bridge gets a copy of the action, and its answer decides
    // whether the caller still queues it.
    if (!Utility::EditorBridge::isPlaying())
        return Utility::EditorBridge::DelayCallIfNotPlaying([action] { action(); });
    return false;
}

// The delegate wraps the same static function each time, so requests compare equal: three in one
// frame leave one queued save.
void NextFrameCall::SavePrefs() { AddOneTimeCall(Action(&SavePreferences)); }

void NextFrameCall::SavePreferences() { Engine::Preferences::Save(); }

// ---- Main thread --------------------------------------------------------------------------------

void NextFrameCall::InitMainThread()
{
    std::thread::id none {};
    // The exchange succeeds only while no thread is recorded, so the first caller wins and the
    // reset handler is registered just once.
    if (mainThread.compare_exchange_strong(none, std::this_thread::get_id()))
        RegisterCoreResetHandler();
}

void NextFrameCall::EnsureAgent()
{
    InitMainThread();
    CheckAgentFromAnyThread();
}

bool NextFrameCall::IsMainThread()
{
    std::thread::id main = mainThread.load();
    return main != std::thread::id {} && main == std::this_thread::get_id();
}

void NextFrameCall::CheckAgentFromAnyThread()
{
    if (!IsMainThread()) {
        // Only a worker can tell; the main thread has simply not been recorded yet.
        if (mainThread.load() == std::thread::id {} && !warnedNoMainThread.exchange(true))
            Utility::QEVDebugExtensions::Warning(Utility::QEVDebug::Game,
                "NextFrameCall: the main thread is not known yet, so the call stays queued; "
                "call NextFrameCall::EnsureAgent() at start-up");
        return;
    }
    // The action is already queued by now, so a failure to make the agent is logged rather than
    // thrown at the caller.
    try {
        CheckAgent();
    } catch (...) {
        Utils::LogCurrentException("NextFrameCall");
    }
}

void NextFrameCall::ResetQueue()
{
    // Drops the actions but keeps the recorded main thread, so IsMainThread still answers
    // correctly afterwards.
    std::lock_guard lock(queueLock);
    queue.clear();
    buffer.clear();
    pending.store(false, std::memory_order_release);
}

// ---- Hooks --------------------------------------------------------------------------------------

void NextFrameCall::OnCreate()
{
    // The agent is made on the main thread only (engine objects are main-thread objects).
    InitMainThread();
    AgentObject::OnCreate();
}

void NextFrameCall::OnEnable()
{
    if (Utility::EditorBridge::isEditor())
        debugMode.store(Utility::EditorBridge::GetBoolEditorPrefs(debugModePref, false));
}

void NextFrameCall::OnFrame()
{
    if (!pending.load(std::memory_order_acquire))
        return;
    // A second agent (being destroyed) never runs the queue.
    if (Instance() != this)
        return;
    {
        std::lock_guard lock(queueLock);
        if (queue.empty())
            return;
        // buffer is empty here, so the swap hands its capacity to queue: no allocation.
        std::swap(queue, buffer);
        // Cleared under the lock that guards the swap: a concurrent add either lands in this batch
        // or sets the flag again afterwards. Clearing it later could hide a new action.
        pending.store(false, std::memory_order_release);
    }
    // Actions run outside the lock, so they (and other threads) may queue more for next frame.
    for (size_t i = 0; i < buffer.size(); ++i) {
        const Action& action = buffer[i];
        // Tested just before the call, because an earlier action of this batch may have destroyed
        // the target.
        if (!action.IsAlive())
            continue;
        // Caught per action, so one that throws does not stop the rest of the batch.
        try {
            action();
        } catch (...) {
            Utils::LogCurrentException("NextFrameCall");
        }
    }
    buffer.clear();
}

} // namespace QEV
