#pragma once
// DoSmoothInstruction: a routine that moves a float or a 3-vector towards a target at a constant
// speed (the distance divided by the duration), reporting each new value, with optional loops
// (plain or yoyo), unscaled time and reversed direction. Steps once per frame while it runs on a
// routine host; ends by itself (complete actions run once, in the order added) unless it loops for
// ever; actions added while they run wait. A leg of no duration jumps to its end in one step.
//
// Lifetime: own it with a shared_ptr and hand that to CoroutineHandler::Start; the setters are
// for before the start. The change and complete actions are skipped once the engine object they
// are bound to is destroyed. An action that throws ends the routine (the scheduler logs it).
#include "core/utility/Delegate.h"
#include "platform/engine/Vector.h"
#include "platform/engine/Waits.h"

#include <vector>

namespace QEV {

class DoSmoothInstruction final : public Engine::IRoutine {
public:
    // From current to target in `duration` seconds; a duration of 0 or below jumps at once.
    DoSmoothInstruction(float current, float target, float duration, Delegate<void(float)> change);
    DoSmoothInstruction(Engine::Vector3 current, Engine::Vector3 target, float duration,
        Delegate<void(Engine::Vector3)> change);

    // ---- Options (fluent) -------------------------------------------------------------------
    // Use the unscaled frame time (it moves while the time scale is 0).
    DoSmoothInstruction& SetUnscaleTime(bool unscaled);
    // loops: how many legs in all (0 or 1: one; below 0: for ever); yoyo runs every other leg back.
    DoSmoothInstruction& SetLoop(int loops, bool yoyo);
    // Runs from the given target to the given current value instead. With a duration of 0 there
    // is nothing to run: it reports the given target and completes.
    DoSmoothInstruction& From();
    // Adds an action run once when the last leg is done.
    DoSmoothInstruction& OnComplete(Delegate<void()> action);

    // ---- Routine ----------------------------------------------------------------------------
    bool MoveNext() override;
    const Engine::Yield& Current() const override;
    // Back to the state of the first step.
    void Reset() override;

    Engine::Vector3 startValue {};
    Engine::Vector3 current {};
    Engine::Vector3 target {};
    float multiplier { 0.0f };
    bool likeVector { false };
    bool unscaledTime { false };
    int loopCount { 0 };
    bool likeYoyo { false };
    std::vector<Delegate<void()>> complete;
    Delegate<void(float)> changeFloat;
    Delegate<void(Engine::Vector3)> changeVector;

private:
    void Move();
    void Report() const;

    struct Snapshot {
        Engine::Vector3 startValue {};
        Engine::Vector3 current {};
        Engine::Vector3 target {};
        int loopCount { 0 };
    };
    Snapshot _first {};
    bool _started { false };
    bool _ended { false };
    Engine::Yield _current {};
};

} // namespace QEV
