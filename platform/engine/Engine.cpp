/*
 * Runs the engine's frame as a fixed sequence of phases and offers the calls around it: running
 * many frames, application events, quitting and resetting. Tick passes each phase to RunPhase,
 * which records the phase and logs what it throws, so one failing phase does not stop the later
 * ones. The recorded phase and the application event depth together guard against re-entry: Tick
 * and Reset refuse to run unless the phase is idle and no event walk is under way.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Application.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Engine {

namespace {

// A function-local static is made on first use, so handlers can be registered during static
// initialization in whatever order the files come. The vector is never deleted, so it also stays
// valid during static destruction.
std::vector<void (*)()>& ResetHandlers()
{
    static auto* handlers = new std::vector<void (*)()>;
    return *handlers;
}

const char* PhaseName(FramePhase phase)
{
    switch (phase) {
    case FramePhase::Idle: return "idle";
    case FramePhase::Time: return "time";
    case FramePhase::Input: return "input";
    case FramePhase::Physics: return "physics";
    case FramePhase::Start: return "start";
    case FramePhase::Frame: return "frame";
    case FramePhase::Routines: return "routines";
    case FramePhase::Animators: return "animators";
    case FramePhase::LateFrame: return "late-frame";
    case FramePhase::EndOfFrame: return "end-of-frame";
    case FramePhase::Destroy: return "destroy";
    }
    return "?";
}

// One phase; what escapes it is logged and the frame goes on.
template <class F>
void RunPhase(FramePhase phase, F&& run)
{
    // The phase is set before the work, so code called from it sees the right one through
    // CurrentPhase. It stays set afterwards until the next SetPhase.
    FrameLoop::SetPhase(phase);
    try {
        run();
    } catch (...) {
        LogCurrentException(std::string("Frame phase ") + PhaseName(phase));
    }
}

// Application events walk the live components; a frame or a reset from inside one of their
// hooks would change the lists under the walk, so both are refused while one runs.
int applicationEventDepth = 0;

// Held without ownership: whoever sets it must keep it alive until it is replaced, set to null or
// dropped by Reset.
IFrameRenderer* frameRenderer = nullptr;

class ApplicationEventScope {
public:
    // A count instead of a flag: when one event is raised from inside another's hook, the end of
    // the inner one must not lift the refusal for the outer walk.
    ApplicationEventScope() { ++applicationEventDepth; }
    ~ApplicationEventScope() { --applicationEventDepth; }
    ApplicationEventScope(const ApplicationEventScope&) = delete;
    ApplicationEventScope& operator=(const ApplicationEventScope&) = delete;
};

} // namespace

// ---- Frames ---------------------------------------------------------------------------------

void Tick(float dt)
{
    // A nested frame would overwrite the phase and leave it idle while the outer frame still runs.
    if (FrameLoop::Phase() != FramePhase::Idle) {
        Log::Error("Engine::Tick: a frame is already running; a frame cannot be started from inside one.");
        return;
    }
    if (applicationEventDepth > 0) {
        Log::Error("Engine::Tick: a frame cannot be started from an application pause, focus or quit hook.");
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0f) {
        // It would poison every clock (NaN, infinity) or run time backwards.
        Log::Error("Engine::Tick: the frame time must be a finite number of seconds, zero or more; got "
            + std::to_string(dt) + ". The frame is not run.");
        return;
    }
    // The clock and the input go first, so the hooks in the phases below work with this frame's
    // values.
    RunPhase(FramePhase::Time, [dt] { Time::Advance(dt); });
    RunPhase(FramePhase::Input, [] { Input::BeginFrame(); });
    RunPhase(FramePhase::Physics, [] { FrameLoop::RunPhysics(); });
    RunPhase(FramePhase::Start, [] { FrameLoop::RunStart(); });
    RunPhase(FramePhase::Frame, [] { FrameLoop::RunFrame(); });
    RunPhase(FramePhase::Routines, [] { RoutineScheduler::ResumeFrame(); });
    RunPhase(FramePhase::Animators, [] { FrameLoop::RunAnimators(); });
    // Scene loads advance after the late-frame hooks, within the same phase. If RunLateFrame
    // throws, the loads are not advanced in this frame.
    RunPhase(FramePhase::LateFrame, [] {
        FrameLoop::RunLateFrame();
        SceneManager::AdvanceLoads();
    });
    RunPhase(FramePhase::EndOfFrame, [] {
        FrameLoop::RunGuiAndPostRender();
        RoutineScheduler::ResumeEndOfFrame();
    });
    // Rendering has no phase of its own, so CurrentPhase still answers end-of-frame here. It comes
    // before the destroy flush, so objects whose destruction was requested in this frame still
    // exist while it draws.
    if (frameRenderer) {
        try {
            frameRenderer->RenderFrame();
        } catch (...) {
            LogCurrentException("Frame renderer");
        }
    }
    RunPhase(FramePhase::Destroy, [] { FrameLoop::FlushDestroys(); });
    // Without this the next Tick would be refused. RunPhase catches what the phases throw, so an
    // exception in one of them does not skip it.
    FrameLoop::SetPhase(FramePhase::Idle);
}

void RunFor(float seconds, float dt)
{
    // The negated comparisons let NaN in here too. A zero or negative time returns silently; only
    // NaN and infinity are logged.
    if (!(seconds > 0.0f) || !(dt > 0.0f) || !std::isfinite(seconds) || !std::isfinite(dt)) {
        if (!std::isfinite(seconds) || !std::isfinite(dt))
            Log::Error("Engine::RunFor: the seconds and the frame time must be finite; no frame is run.");
        return;
    }
    // The small deduction absorbs float rounding: 0.3f / 0.1f is about 3.00000007, which would
    // round up to 4 frames instead of 3. The minimum of 1 covers a ratio so small that the
    // deduction takes it to zero or below.
    int frames = std::max(1, static_cast<int>(std::ceil(static_cast<double>(seconds) / dt - 1e-4)));
    for (int i = 0; i < frames; ++i)
        Tick(dt);
}

bool RunUntil(const std::function<bool()>& predicate, float limitSeconds, float dt)
{
    // Tested before the arguments, so a condition that already holds answers true without a frame,
    // even with an unusable dt.
    if (predicate())
        return true;
    if (!(dt > 0.0f) || !std::isfinite(dt) || std::isnan(limitSeconds))
        return false;
    double elapsed = 0.0;
    // The margin keeps rounding from adding a frame: three steps of 0.1f sum to slightly less than
    // 0.3f and would otherwise allow a fourth. An infinite limit passes the checks above and runs
    // until the predicate holds.
    while (elapsed + 1e-6 < limitSeconds) {
        Tick(dt);
        // Counted even when Tick refuses the frame, so with a finite limit a call from inside a
        // frame still comes to an end.
        elapsed += dt;
        if (predicate())
            return true;
    }
    return false;
}

FramePhase CurrentPhase()
{
    return FrameLoop::Phase();
}

void RegisterAnimator(IFrameAnimator* animator)
{
    FrameLoop::RegisterAnimator(animator);
}

void UnregisterAnimator(IFrameAnimator* animator)
{
    FrameLoop::UnregisterAnimator(animator);
}

void SetFrameRenderer(IFrameRenderer* renderer)
{
    frameRenderer = renderer;
}

IFrameRenderer* FrameRenderer()
{
    return frameRenderer;
}

void SetTriggerContactStep(void (*step)())
{
    FrameLoop::SetTriggerContactStep(step);
}

// ---- Start-up -------------------------------------------------------------------------------

bool LoadFirstScene(std::string_view name)
{
    return SceneManager::LoadSceneNow(name, LoadSceneMode::Single);
}

// ---- Application events ---------------------------------------------------------------------

void ApplicationPause(bool paused)
{
    ApplicationEventScope scope;
    FrameLoop::ForEachLive([paused](Component& component) {
        Lifecycle::Call(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void ApplicationFocus(bool focused)
{
    ApplicationEventScope scope;
    FrameLoop::ForEachLive([focused](Component& component) {
        Lifecycle::Call(component, "OnApplicationFocus", [&] { component.OnApplicationFocus(focused); });
    });
}

void Quit()
{
    {
        // The inner block ends the scope once the walk is over, so saving and quitting are not
        // counted as part of the event.
        ApplicationEventScope scope;
        FrameLoop::ForEachLive([](Component& component) {
            Lifecycle::Call(component, "OnQuit", [&] { component.OnQuit(); });
        });
    }
    // Saved after the OnQuit hooks, so preferences they change are included.
    Preferences::Save();
    Application::Quit();
}

// ---- Tests ----------------------------------------------------------------------------------

void Reset()
{
    if (FrameLoop::Phase() != FramePhase::Idle) {
        Log::Error("Engine::Reset: cannot reset from inside a frame.");
        return;
    }
    if (applicationEventDepth > 0) {
        Log::Error("Engine::Reset: cannot reset from an application pause, focus or quit hook.");
        return;
    }
    frameRenderer = nullptr;
    // Goes before the other modules because the destruction hooks it runs may still use the clock,
    // input, routines or preferences.
    SceneManager::Reset(); // destroys every object, hooks included
    Lifecycle::Reset();
    FrameLoop::Reset();
    Time::Reset();
    RoutineScheduler::Reset();
    Input::Reset();
    Screen::Reset();
    Preferences::Reset();
    Resources::ClearTemplates();
    Application::Reset();
    // Walks a copy, since a handler that registers another could reallocate the list under the
    // loop; the new one first runs at the next reset. Handlers stay registered, and one that
    // throws does not keep the rest from running.
    for (void (*handler)() : std::vector<void (*)()>(ResetHandlers())) {
        try {
            handler();
        } catch (...) {
            LogCurrentException("Engine::Reset: a reset handler threw");
        }
    }
}

void RegisterResetHandler(void (*handler)())
{
    auto& handlers = ResetHandlers();
    // Null is ignored and a repeated registration has no effect, so a handler runs once per reset.
    if (handler && std::find(handlers.begin(), handlers.end(), handler) == handlers.end())
        handlers.push_back(handler);
}

} // namespace Engine
