#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/EngineObject.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

namespace {

// Seconds waits end this much early, so that float rounding of the wait and of the frame times
// (0.3f against three frames of 0.1f) does not cost a whole extra frame.
constexpr double kTimeTolerance = 1e-5;

enum class Pass { Frame, EndOfFrame, PhysicsStep };

} // namespace

// One started routine. Handles share it, so it outlives its removal from the running list; its
// routines and wait are let go as soon as it ends (or, when it ends during its own step, when that
// step returns).
struct RoutineEntry {
    enum class State { Running, Ended };

    State state { State::Running };
    ObjectId host {};
    // The routine as started, then every nested routine it is running; the last one steps.
    std::vector<std::shared_ptr<IRoutine>> stack;
    Yield wait {};
    double waitEnd { 0.0 };     // seconds waits: the clock value at which the wait is over
    uint64_t armFrame { 0 };    // Time::frameCount() when the wait was handed back
    uint64_t armPass { 0 };     // the pass during which it was last stepped
    bool stepping { false };

    bool IsRunning() const
    {
        return state == State::Running && (host.IsNull() || ObjectRegistry::Resolve(host));
    }

    // The scheduler's work on entries (members here, so that they may read RoutineHandle).
    static void Step(RoutineEntry& entry);
    static void Advance(RoutineEntry& entry);
    static void Arm(RoutineEntry& entry, const Yield& yield);
    static bool WaitOver(RoutineEntry& entry, Pass pass, uint64_t frame);
    static void End(RoutineEntry& entry);
    static void Release(RoutineEntry& entry);
    static void RunPass(Pass pass, const char* name);
    static void CompactIfIdle();
    static RoutineEntry* Of(const RoutineHandle& handle) { return handle._entry.get(); }
};

namespace {

struct SchedulerState {
    // Running routines in start order. Ended ones are removed when no pass or step is under way;
    // the vector keeps its capacity, so that passes do not allocate.
    std::vector<std::shared_ptr<RoutineEntry>> entries;
    size_t running { 0 };
    uint64_t passSerial { 0 };
    bool inPass { false };
    int stepDepth { 0 };
    int busy { 0 }; // passes, steps and walks under way: no compaction meanwhile
};

// Never destroyed: routine bodies must not be torn down after the rest of the engine at exit.
SchedulerState& S()
{
    static SchedulerState* state = new SchedulerState();
    return *state;
}

// Inside a catch block.
void LogThrown()
{
    std::string text = "RoutineScheduler: a routine threw ";
    text += CurrentExceptionText();
    text += "; the routine has ended";
    Log::Exception(text);
}

// A scene object or a component hosts routines only while it is active in the hierarchy and not
// dying: the engine stops them when that ends, so one started later would never be stopped.
bool HostMayRun(EngineObject& host)
{
    if (auto* object = dynamic_cast<SceneObject*>(&host))
        return object->ActiveInHierarchy() && !object->IsDying();
    if (auto* component = dynamic_cast<Component*>(&host))
        return component->GetSceneObject()->ActiveInHierarchy() && !component->IsDying();
    return true;
}

} // namespace

bool RoutineHandle::IsRunning() const
{
    return _entry && _entry->IsRunning();
}

// ---- Entries -----------------------------------------------------------------------------------

void RoutineEntry::Step(RoutineEntry& entry)
{
    SchedulerState& s = S();
    entry.stepping = true;
    ++s.stepDepth;
    ++s.busy;
    try {
        Advance(entry);
    } catch (...) {
        LogThrown();
        End(entry);
    }
    entry.armPass = s.passSerial;
    entry.stepping = false;
    --s.stepDepth;
    --s.busy;
    if (entry.state != State::Running)
        Release(entry);
}

void RoutineEntry::Advance(RoutineEntry& entry)
{
    bool topIsNew = false; // the top routine was just handed back by its outer one
    for (;;) {
        IRoutine* top = entry.stack.back().get();
        bool more = top->MoveNext();
        if (entry.state != State::Running)
            return; // stopped during its own step
        if (!more) {
            std::shared_ptr<IRoutine> ended = std::move(entry.stack.back());
            entry.stack.pop_back();
            if (entry.stack.empty()) {
                End(entry);
                return;
            }
            if (topIsNew) {
                // A nested routine that ends in its first step costs the outer one a frame, so
                // that an outer routine handing back a finished routine in a loop cannot hang.
                Arm(entry, NextFrame {});
                return;
            }
            continue; // the outer routine goes on at once
        }
        const Yield& yield = top->Current();
        if (const auto* nested = std::get_if<std::shared_ptr<IRoutine>>(&yield); nested && *nested) {
            if (std::find(entry.stack.begin(), entry.stack.end(), *nested) != entry.stack.end()) {
                Log::Error("RoutineScheduler: a routine handed back itself or a routine it runs in; "
                           "waiting one frame instead");
                Arm(entry, NextFrame {});
                return;
            }
            entry.stack.push_back(*nested);
            topIsNew = true;
            continue; // its first step runs at once
        }
        Arm(entry, yield);
        return;
    }
}

void RoutineEntry::Arm(RoutineEntry& entry, const Yield& yield)
{
    entry.wait = yield;
    entry.armFrame = Time::frameCount();
    entry.armPass = S().passSerial;
    if (const auto* wait = std::get_if<WaitForSeconds>(&yield))
        entry.waitEnd = Time::time() + wait->seconds;
    else if (const auto* wait = std::get_if<WaitForRealSeconds>(&yield))
        entry.waitEnd = Time::unscaledTime() + wait->seconds;
    else if (const auto* handle = std::get_if<RoutineHandle>(&yield); handle && Of(*handle) == &entry) {
        Log::Error("RoutineScheduler: a routine waits on its own handle; waiting one frame instead");
        entry.wait = NextFrame {};
    }
}

bool RoutineEntry::WaitOver(RoutineEntry& entry, Pass pass, uint64_t frame)
{
    const Yield& wait = entry.wait;
    bool endOfFrame = std::holds_alternative<WaitForEndOfFrame>(wait);
    if (pass == Pass::EndOfFrame || endOfFrame)
        return pass == Pass::EndOfFrame && endOfFrame;
    // A physics-step wait is over at the next step, also one later in the frame it was handed
    // back in (a pass never resumes what it stepped itself).
    bool physicsStep = std::holds_alternative<WaitForPhysicsStep>(wait);
    if (pass == Pass::PhysicsStep || physicsStep)
        return pass == Pass::PhysicsStep && physicsStep;
    if (frame <= entry.armFrame)
        return false; // every other wait resumes in a later frame than the one it was handed back in
    return std::visit(
        [&entry](const auto& kind) -> bool {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, WaitForSeconds>)
                return Time::time() >= entry.waitEnd - kTimeTolerance;
            else if constexpr (std::is_same_v<Kind, WaitForRealSeconds>)
                return Time::unscaledTime() >= entry.waitEnd - kTimeTolerance;
            else if constexpr (std::is_same_v<Kind, RoutineHandle>)
                return !kind.IsRunning();
            else if constexpr (std::is_same_v<Kind, std::shared_ptr<CustomWait>>)
                return !kind || !kind->KeepWaiting();
            else if constexpr (std::is_same_v<Kind, std::shared_ptr<AsyncOperation>>)
                return !kind || kind->isDone();
            else
                return true; // next frame, or a null nested routine
        },
        wait);
}

void RoutineEntry::End(RoutineEntry& entry)
{
    if (entry.state != State::Running)
        return;
    entry.state = State::Ended;
    --S().running;
}

void RoutineEntry::Release(RoutineEntry& entry)
{
    if (entry.stepping)
        return; // Step lets go of it when the step returns
    // Moved out first: destroying a routine body may call back into the scheduler.
    std::vector<std::shared_ptr<IRoutine>> stack = std::move(entry.stack);
    entry.stack.clear();
    Yield wait = std::move(entry.wait);
    entry.wait = NextFrame {};
    ++S().busy;
    while (!stack.empty())
        stack.pop_back(); // innermost first
    wait = NextFrame {};
    --S().busy;
}

void RoutineEntry::RunPass(Pass pass, const char* name)
{
    SchedulerState& s = S();
    if (s.inPass || s.stepDepth > 0) {
        Log::Error(std::string("RoutineScheduler::") + name + " was called from inside a routine; ignored");
        return;
    }
    s.inPass = true;
    ++s.busy;
    uint64_t serial = ++s.passSerial;
    uint64_t frame = Time::frameCount();
    size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *s.entries[i]; // entries stay put while a pass runs
        if (entry.state != State::Running || entry.armPass == serial)
            continue;
        if (!entry.host.IsNull() && !ObjectRegistry::Resolve(entry.host)) {
            End(entry);
            Release(entry);
            continue;
        }
        bool over = false;
        try {
            over = WaitOver(entry, pass, frame);
        } catch (...) {
            LogThrown();
            End(entry);
        }
        if (entry.state != State::Running) {
            Release(entry);
            continue;
        }
        if (over)
            Step(entry);
    }
    --s.busy;
    s.inPass = false;
    CompactIfIdle();
}

void RoutineEntry::CompactIfIdle()
{
    SchedulerState& s = S();
    if (s.busy > 0)
        return;
    auto ended = std::remove_if(s.entries.begin(), s.entries.end(),
        [](const std::shared_ptr<RoutineEntry>& entry) { return entry->state != State::Running; });
    if (ended == s.entries.end())
        return;
    // Ended entries hold no routine or wait any more, so dropping them runs no code of a routine.
    s.entries.erase(ended, s.entries.end());
}

// ---- RoutineScheduler ---------------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(ObjectId host, Routine routine)
{
    if (routine.IsDone()) {
        Log::Error("RoutineScheduler::Start: the routine is empty; nothing started");
        return {};
    }
    return Start(host, std::make_shared<Routine>(std::move(routine)));
}

RoutineHandle RoutineScheduler::Start(ObjectId host, std::shared_ptr<IRoutine> routine)
{
    if (!routine) {
        Log::Error("RoutineScheduler::Start: the routine is null; nothing started");
        return {};
    }
    if (!host.IsNull()) {
        EngineObject* hostObject = ObjectRegistry::Resolve(host);
        if (!hostObject) {
            Log::Error("RoutineScheduler::Start: the host object is gone; the routine is not started");
            return {};
        }
        if (!HostMayRun(*hostObject)) {
            Log::Error("RoutineScheduler::Start: the host object is inactive or being destroyed; the routine is not started");
            return {};
        }
    }
    SchedulerState& s = S();
    auto entry = std::make_shared<RoutineEntry>();
    entry->host = host;
    entry->stack.reserve(2);
    entry->stack.push_back(std::move(routine));
    entry->armPass = s.passSerial; // started during a pass: not resumed by that pass
    s.entries.push_back(entry);
    ++s.running;
    RoutineEntry::Step(*entry);
    RoutineEntry::CompactIfIdle();
    return RoutineHandle(std::move(entry));
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    RoutineEntry* entry = RoutineEntry::Of(handle);
    if (!entry || entry->state != RoutineEntry::State::Running)
        return;
    RoutineEntry::End(*entry);
    RoutineEntry::Release(*entry);
    RoutineEntry::CompactIfIdle();
}

void RoutineScheduler::Stop(const std::shared_ptr<IRoutine>& routine)
{
    if (!routine)
        return;
    SchedulerState& s = S();
    for (size_t i = 0; i < s.entries.size(); ++i) {
        RoutineEntry& entry = *s.entries[i];
        bool startedWithIt = !entry.stack.empty() && entry.stack.front() == routine;
        if (entry.state == RoutineEntry::State::Running && startedWithIt) {
            RoutineEntry::End(entry);
            RoutineEntry::Release(entry);
            break;
        }
    }
    RoutineEntry::CompactIfIdle();
}

void RoutineScheduler::StopAllFor(ObjectId host)
{
    if (host.IsNull())
        return;
    SchedulerState& s = S();
    ++s.busy;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        RoutineEntry& entry = *s.entries[i];
        if (entry.state == RoutineEntry::State::Running && entry.host == host) {
            RoutineEntry::End(entry);
            RoutineEntry::Release(entry);
        }
    }
    --s.busy;
    RoutineEntry::CompactIfIdle();
}

void RoutineScheduler::ResumeFrame()
{
    RoutineEntry::RunPass(Pass::Frame, "ResumeFrame");
}

void RoutineScheduler::ResumeEndOfFrame()
{
    RoutineEntry::RunPass(Pass::EndOfFrame, "ResumeEndOfFrame");
}

void RoutineScheduler::ResumePhysicsStep()
{
    RoutineEntry::RunPass(Pass::PhysicsStep, "ResumePhysicsStep");
}

void RoutineScheduler::Reset()
{
    SchedulerState& s = S();
    ++s.busy;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        RoutineEntry& entry = *s.entries[i];
        RoutineEntry::End(entry);
        RoutineEntry::Release(entry);
    }
    --s.busy;
    RoutineEntry::CompactIfIdle();
}

size_t RoutineScheduler::RunningCount()
{
    return S().running;
}

size_t RoutineScheduler::RunningCountFor(ObjectId host)
{
    size_t count = 0;
    for (const auto& entry : S().entries)
        if (entry->state == RoutineEntry::State::Running && entry->host == host)
            ++count;
    return count;
}

} // namespace Engine
