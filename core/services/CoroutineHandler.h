#pragma once
// CoroutineHandler: the framework's routine host. Unbound routines run on the agent, a component
// on the persistent service container, and live until stopped or until they end. Scene-bound ones
// run on `coroutinesOnScene`, a ForThisScene component on a plain object "CoroutineOnScene" of
// the active scene, and end with that scene; the next bound start makes a new host. Routines take
// their first step inside Start and stop when their host object is deactivated or destroyed.
// Main thread only.
//
// Wait is a routine that waits on one wait object and then calls a callback, once or each time the
// wait is over; WaitRealtime waits a number of unscaled seconds.
#include "core/services/AgentObject.h"
#include "core/utility/Delegate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

#include <memory>

namespace QEV {

class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    using Action = Delegate<void()>;
    class ForThisScene;
    class Wait;
    class WaitRealtime;

    // ---- Starting ---------------------------------------------------------------------------
    // Runs the routine on the scene-bound host (made when missing) or on the agent (made when
    // missing). Answers the running routine's handle; null when it could not start.
    static Engine::RoutineHandle Start(Engine::Routine routine, bool bindOnScene = false);
    static Engine::RoutineHandle Start(std::shared_ptr<Engine::IRoutine> routine, bool bindOnScene = false);
    // Starts a Wait made of the arguments.
    static Engine::RoutineHandle Start(Engine::Yield instruction, Action callback, bool bindOnScene, bool repeating);
    static Engine::RoutineHandle StartOnScene(Engine::Routine routine);
    static Engine::RoutineHandle StartOnScene(std::shared_ptr<Engine::IRoutine> routine);
    // The Wait routine itself, not started.
    static std::shared_ptr<Wait> InstructionCallback(Engine::Yield instruction, Action callback, bool repeating);

    // ---- Stopping ---------------------------------------------------------------------------
    // Null is ignored; stops the routine on whichever of the two hosts exists.
    static void Stop(const Engine::RoutineHandle& handle);
    static void Stop(const std::shared_ptr<Engine::IRoutine>& routine);
    // Stops every routine of the scene-bound host.
    static void StopAllOnScene();

    static inline Engine::Handle<ForThisScene> coroutinesOnScene;

private:
    static Engine::Component* Host(bool bindOnScene);
    // Both Start forms: hands the routine to the editor while it is not playing, else runs it on
    // the host.
    template <class RoutineType>
    static Engine::RoutineHandle StartOnHost(RoutineType routine, bool bindOnScene);
};

// The scene-bound host component. Its destroy hook forgets it as `coroutinesOnScene`.
class CoroutineHandler::ForThisScene final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "CoroutineOnScene";

protected:
    void OnDestroy() override;
};

// Hands back `instruction` on its first step; on each later step calls `callback` (an error is
// logged with "CoroutineHandler" and does not stop it), then ends, or, when `repeating`, resets
// the instruction (a routine or a custom wait) and hands it back again.
class CoroutineHandler::Wait final : public Engine::IRoutine {
public:
    Wait(Engine::Yield instruction, Action callback, bool repeating);

    bool MoveNext() override;
    const Engine::Yield& Current() const override;
    // Resets the instruction and starts over.
    void Reset() override;

    Engine::Yield instruction;
    Action callback;
    bool repeating { false };
    bool callAction { false };

private:
    void ResetInstruction();
    bool _ended { false };
};

// Keeps waiting while the unscaled time is below `waitTime`; Reset waits `delay` from now again.
class CoroutineHandler::WaitRealtime final : public Engine::CustomWait {
public:
    explicit WaitRealtime(float delay);

    bool KeepWaiting() override;
    void Reset() override;

    // Unscaled seconds since start; double so that long sessions keep frame precision.
    double waitTime { 0.0 };
    float delay { 0.0f };
};

} // namespace QEV
