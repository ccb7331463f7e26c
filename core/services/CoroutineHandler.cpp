/*
 * Runs routines on one of two hosts: the persistent agent, or a component on an object in the
 * active scene whose routines end with it. The Start overloads meet in StartOnHost, which picks
 * the host or hands the routine to the editor bridge when the game is not playing. A callback
 * start is first wrapped in a Wait, a small state machine that yields its instruction once and
 * then calls the callback. Stopping looks at both hosts and creates neither.
 */
#include "core/services/CoroutineHandler.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/utility/EditorBridge.h"
#include "core/utility/Utils.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace QEV {

namespace {

// Wait::Current returns a reference, so the next-frame value needs an object that outlives the
// call.
const Engine::Yield kNextFrame {};

// As the scheduler's own seconds waits: float rounding of the delay and of the frame times (0.3 s
// against three frames of 0.1 s) must not cost a whole extra frame.
constexpr double kTimeTolerance = 1e-5;

} // namespace

// ---- Starting -----------------------------------------------------------------------------------

Engine::Component* CoroutineHandler::Host(bool bindOnScene)
{
    if (!bindOnScene) {
        CheckAgent();
        return Instance();
    }
    ForThisScene* host = coroutinesOnScene.Get();
    // A host whose object is on its way out cannot take routines any more: make a fresh one.
    if (!host || host->IsDestroyRequested() || host->GetSceneObject()->IsDying()) {
        // Placed in the active scene so that unloading the scene removes the host together with
        // its routines.
        Engine::SceneObject* object = Engine::SceneObject::Create(
            ForThisScene::ObjectName, Engine::TransformKind::Plain, Engine::SceneManager::GetActiveScene());
        host = object->AddComponent<ForThisScene>();
        // Remembered so that later scene-bound starts share this host until it is destroyed.
        coroutinesOnScene = host;
    }
    return host;
}

template <class RoutineType>
Engine::RoutineHandle CoroutineHandler::StartOnHost(RoutineType routine, bool bindOnScene)
{
    // Outside play mode the caller gets a null handle although the routine was passed on, so such
    // a routine cannot be stopped through the handle.
    if (!Utility::EditorBridge::isPlaying()) {
        Utility::EditorBridge::StartCoroutineIfNotPlaying(std::move(routine));
        return {};
    }
    Engine::Component* host = Host(bindOnScene);
    // The agent can still be absent after CheckAgent, so the result is tested before use.
    if (!host) {
        Utility::QEVDebugExtensions::Error(Utility::QEVDebug::Game, "CoroutineHandler: there is no host to run the routine on");
        return {};
    }
    return host->StartRoutine(std::move(routine));
}

Engine::RoutineHandle CoroutineHandler::Start(Engine::Routine routine, bool bindOnScene)
{
    return StartOnHost(std::move(routine), bindOnScene);
}

Engine::RoutineHandle CoroutineHandler::Start(std::shared_ptr<Engine::IRoutine> routine, bool bindOnScene)
{
    return StartOnHost(std::move(routine), bindOnScene);
}

Engine::RoutineHandle CoroutineHandler::Start(Engine::Yield instruction, Action callback, bool bindOnScene, bool repeating)
{
    // The Wait is itself a routine, so callback starts follow the same path, and have the same
    // host rules, as ordinary ones.
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

Engine::RoutineHandle CoroutineHandler::StartOnScene(Engine::Routine routine) { return Start(std::move(routine), true); }

Engine::RoutineHandle CoroutineHandler::StartOnScene(std::shared_ptr<Engine::IRoutine> routine)
{
    return Start(std::move(routine), true);
}

std::shared_ptr<CoroutineHandler::Wait> CoroutineHandler::InstructionCallback(
    Engine::Yield instruction, Action callback, bool repeating)
{
    return std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating);
}

// ---- Stopping -----------------------------------------------------------------------------------

void CoroutineHandler::Stop(const Engine::RoutineHandle& handle)
{
    if (handle.IsNull())
        return;
    // Both hosts are asked, since the caller does not say whether the routine was started bound to
    // the scene.
    if (CoroutineHandler* agent = Instance())
        agent->StopRoutine(handle);
    if (ForThisScene* host = coroutinesOnScene.Get())
        host->StopRoutine(handle);
}

void CoroutineHandler::Stop(const std::shared_ptr<Engine::IRoutine>& routine)
{
    if (!routine)
        return;
    // With neither host alive, no routine started here can still be running, so there is nothing
    // to stop.
    if (Instance() || coroutinesOnScene)
        Engine::RoutineScheduler::Stop(routine);
}

void CoroutineHandler::StopAllOnScene()
{
    if (ForThisScene* host = coroutinesOnScene.Get())
        host->StopAllRoutines();
}

void CoroutineHandler::ForThisScene::OnDestroy()
{
    // A newer host may already have taken the handle while this one was being destroyed; clearing
    // it then would lose track of the live host.
    if (coroutinesOnScene.Get() == this)
        coroutinesOnScene.Reset();
}

// ---- Wait ---------------------------------------------------------------------------------------

CoroutineHandler::Wait::Wait(Engine::Yield instruction_, Action callback_, bool repeating_)
    : instruction(std::move(instruction_))
    , callback(std::move(callback_))
    , repeating(repeating_)
{
}

// The first step only arms the wait and lets Current hand out the instruction. The next step comes
// after that instruction has finished and calls the callback. A single wait then ends, while a
// repeating one resets the instruction and stays armed, so each later step calls the callback
// again.
bool CoroutineHandler::Wait::MoveNext()
{
    if (_ended)
        return false;
    if (!callAction) {
        callAction = true;
        return true;
    }
    // A callback bound to an object that is gone has nothing left to call: the wait ends.
    if (!callback.IsNull() && !callback.IsAlive()) {
        _ended = true;
        return false;
    }
    // A null callback passes the check above and is skipped here, so the wait still runs its
    // course without calling anything.
    if (callback) {
        try {
            callback();
        } catch (...) {
            // A throwing callback is logged and goes no further, so a repeating wait continues
            // with its next round.
            Utils::LogCurrentException("CoroutineHandler");
        }
    }
    if (!repeating) {
        _ended = true;
        return false;
    }
    ResetInstruction();
    return true;
}

const Engine::Yield& CoroutineHandler::Wait::Current() const
{
    // Before the first step and after the end there is no instruction to wait for, so a plain
    // next-frame wait is given instead.
    return _ended || !callAction ? kNextFrame : instruction;
}

void CoroutineHandler::Wait::Reset()
{
    // Returns to the unarmed state, so the full wait runs again before the callback, even after
    // the wait had ended.
    ResetInstruction();
    callAction = false;
    _ended = false;
}

void CoroutineHandler::Wait::ResetInstruction()
{
    // Only routines and custom waits can be reset; a coroutine refuses, which is ignored.
    std::visit(
        [](auto& wait) {
            using Kind = std::decay_t<decltype(wait)>;
            // The choice is made at compile time because the other kinds of wait need not have a
            // Reset method; they are left as they are and yielded again.
            if constexpr (std::is_same_v<Kind, std::shared_ptr<Engine::IRoutine>>
                || std::is_same_v<Kind, std::shared_ptr<Engine::CustomWait>>) {
                if (!wait)
                    return;
                try {
                    wait->Reset();
                } catch (...) {
                }
            }
        },
        instruction);
}

// ---- WaitRealtime -------------------------------------------------------------------------------

CoroutineHandler::WaitRealtime::WaitRealtime(float delay_)
    : waitTime(Engine::Time::unscaledTime() + delay_)
    , delay(delay_)
{
}

bool CoroutineHandler::WaitRealtime::KeepWaiting()
{
    // Unscaled time keeps the wait independent of the game's time scale. With a deadline of 10.3,
    // a frame at 10.299995 already ends it, since adding the tolerance gives 10.300005.
    return Engine::Time::unscaledTime() + kTimeTolerance < waitTime;
}

// Counts from the moment of the reset, not from the old deadline: a delay of 2 started at 10 and
// reset at 12.1 ends at 14.1, so repeated waits drift by the frame overshoot.
void CoroutineHandler::WaitRealtime::Reset() { waitTime = Engine::Time::unscaledTime() + delay; }

} // namespace QEV
