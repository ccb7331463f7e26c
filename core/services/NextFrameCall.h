#pragma once
// NextFrameCall: the next-frame queue, the one service that other threads may hand work to.
// Actions added in a frame run once, in the order added, in the agent's frame hook of the next
// frame hook pass (phase 5); actions added while that pass runs them wait for the following frame.
//
// Lifetime: the queue lives for the process (Engine::Reset empties it). The agent is a component
// on the service container, made by the first main-thread Add or, in the game, eagerly at
// start-up with EnsureAgent. The main thread is the one that first calls InitMainThread (or
// makes the agent); calls from any other thread only queue and never touch engine objects, so
// the queued work waits until the agent exists. A queued action bound to an engine object that
// has been destroyed meanwhile is skipped.
#include "core/services/AgentObject.h"
#include "core/utility/Delegate.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace QEV {

class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    using Action = Delegate<void()>;

    // Editor preference that turns debugMode on.
    static constexpr const char* debugModePref = "Editor.Nextframe.debugmode";
    // Logs every queued action; always off in the game.
    static inline std::atomic<bool> debugMode { false };

    // ---- Queueing (any thread) --------------------------------------------------------------
    // Queues the action for the next frame; the same action may stand several times.
    static void Add(Action action);
    // Queues the action unless an equal one is already queued and not yet run.
    static void AddOneTimeCall(Action action);
    // Whether an equal action is queued (same function on the same target).
    static bool Contains(const Action& action);
    // True when the call is refused: a null action (logged as an error), or the editor is not
    // playing. With debugMode on the call is logged.
    static bool ValidateCall(const Action& action);
    // One stored-preferences save on the next frame, however often it is asked for in a frame.
    static void SavePrefs();

    // ---- Main thread ------------------------------------------------------------------------
    // Records the calling thread as the main thread; only the first call counts.
    static void InitMainThread();
    // InitMainThread, then makes the agent when there is none. Call it at start-up.
    static void EnsureAgent();
    // True on the recorded main thread; false everywhere while none is recorded.
    static bool IsMainThread();

    // ---- Engine::Reset ----------------------------------------------------------------------
    // Empties the queue (the core reset handler calls it).
    static void ResetQueue();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    // Appends the action and sets `pending`; the caller holds `queueLock`.
    static void QueueLocked(Action action);
    static bool ContainsLocked(const Action& action);
    // Makes the agent when called on the main thread; errors are logged.
    static void CheckAgentFromAnyThread();
    static void SavePreferences();

    // `queue` is guarded by `queueLock`; `buffer` is touched by the frame hook only.
    static inline std::mutex queueLock;
    static inline std::vector<Action> queue;
    static inline std::vector<Action> buffer;
    // Set (release) under the lock when `queue` may hold actions; read (acquire) without it.
    static inline std::atomic<bool> pending { false };
    static inline std::atomic<std::thread::id> mainThread {};
    static inline std::atomic<bool> warnedNoMainThread { false };
};

} // namespace QEV
